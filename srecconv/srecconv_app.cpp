#include "srecconv_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "command_tail.h"
#include "dosname/existing_spelling.h"
#include "file_error.h"
#include "output_name.h"
#include "progress_screen.h"
#include "record_converter.h"

namespace srecconv {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr const char* kVersionText = "srecconv (KORVIDANE) " KORV_VERSION ", S19 to BUFFALO converter\n";
constexpr const char* kHelpText =
    "Usage:  srecconv [FILE.S19]\n"
    "        srecconv --help | --version\n"
    "\n"
    "Converts an S19 object file into the BUFFALO monitor's download form: for\n"
    "each S1 and S9 record a line \"M address\" and a line of its data bytes, in\n"
    "FILE.BUF (the input's name up to its first dot, then BUF; an existing\n"
    "file of that name in another case is rewritten, as DOS names ignore case).\n"
    "Send FILE.BUF to the board with the terminal's text upload.\n"
    "\n"
    "The whole command line is the file name, blanks included; without one the\n"
    "program asks for it, and an empty answer ends it.\n"
    "\n"
    "Exit status: 0 when the file was converted (or no name was given); 1 when\n"
    "the input cannot be read, is empty or holds no S1 or S9 record (then no\n"
    "output file is made), or the output cannot be written.\n";

// Flushes standard output first, so text already buffered there comes out before the message.
// Returns the exit status, which callers pass straight on.
int reportFailure(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "srecconv: %s\n", message.c_str());
  return 1;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Reads one line from standard input; nothing at end of input.
std::optional<std::string> readAnswer() {
  std::string line;
  std::array<char, 256> chunk{};
  // One call holds at most 255 characters, so a longer line is gathered over several passes.
  while (std::fgets(chunk.data(), chunk.size(), stdin) != nullptr) {
    line += chunk.data();
    if (!line.empty() && line.back() == '\n') return line;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

// Compares device and inode, not names, so a link or another spelling of the path is still
// recognised. An output that does not exist yet fails stat and counts as different.
bool isSameFile(const struct stat& a, const std::string& otherName) {
  struct stat b {};
  return ::stat(otherName.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

struct Conversion {
  std::string inputName;
  std::string outputName;
};

// Runs the conversion proper; returns the exit status.
int convert(const Conversion& names, ProgressScreen& screen) {
  File input(std::fopen(names.inputName.c_str(), "rb"), std::fclose);
  if (!input) {
    return reportFailure("cannot open input file " + quoted(names.inputName) + ": " + describeFileError(errno));
  }
  struct stat inputStat {};
  if (::fstat(::fileno(input.get()), &inputStat) != 0 || S_ISDIR(inputStat.st_mode)) {
    const int error = S_ISDIR(inputStat.st_mode) ? EISDIR : errno;
    return reportFailure("cannot open input file " + quoted(names.inputName) + ": " + describeFileError(error));
  }
  // Creating the output would otherwise truncate the very file being read.
  if (isSameFile(inputStat, names.outputName)) {
    return reportFailure("input file " + quoted(names.inputName) +
                         " would be overwritten by its own output; rename it to another extension");
  }
  // The output is created with the first record, so an input with nothing
  // to convert leaves no empty file behind (nor truncates an older one).
  File output(nullptr, std::fclose);
  int createErrno = 0;
  int writeErrno = 0;
  std::size_t inputBytes = 0;
  RecordConverter converter([&](std::size_t recordNumber, std::string_view lines) {
    if (!output && createErrno == 0) {
      output.reset(std::fopen(names.outputName.c_str(), "wb"));
      if (!output) createErrno = errno;
    }
    if (!output) return;
    screen.showRecordCount(recordNumber);
    if (writeErrno == 0 && std::fwrite(lines.data(), 1, lines.size(), output.get()) != lines.size()) {
      writeErrno = errno;
    }
  });
  const auto stopped = [&] { return createErrno != 0 || writeErrno != 0; };
  std::array<char, 65536> buffer{};
  std::size_t got = 0;
  while (!stopped() && (got = std::fread(buffer.data(), 1, buffer.size(), input.get())) > 0) {
    inputBytes += got;
    converter.feed(std::string_view(buffer.data(), got));
  }
  if (std::ferror(input.get())) {
    return reportFailure("cannot read input file " + quoted(names.inputName) + ": " +
                         describeFileError(errno) + (output ? "; the output file is incomplete" : ""));
  }
  if (!stopped()) converter.finish();
  if (createErrno != 0) {
    return reportFailure("cannot create output file " + quoted(names.outputName) + ": " +
                         describeFileError(createErrno));
  }
  if (output && writeErrno == 0 && std::fclose(output.release()) != 0) writeErrno = errno;
  if (writeErrno != 0) {
    return reportFailure("cannot write output file " + quoted(names.outputName) + ": " +
                         describeFileError(writeErrno) + "; the file is incomplete");
  }
  if (converter.recordCount() == 0) {
    return reportFailure(inputBytes == 0
                             ? "input file " + quoted(names.inputName) + " is empty; nothing converted"
                             : "input file " + quoted(names.inputName) +
                                   " holds no S1 or S9 record; is it an S19 file?");
  }
  return 0;
}

}  // namespace

int runSrecconv(int argc, const char* const* argv) {
  // Before the screen is cleared: the answer is plain text for a terminal,
  // a pipe or a manual page maker. Only a lone word asks, so a file with
  // such a name is still converted as ./--help.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "--version")) {
    std::fputs(std::string_view(argv[1]) == "--help" ? kHelpText : kVersionText, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  ProgressScreen screen(stdout, ::isatty(STDOUT_FILENO) == 1);
  screen.clear();
  std::string inputName = commandTail(argc, argv);
  if (inputName.empty()) {
    screen.write("Enter S19 filename to convert? ");
    screen.flush();
    const std::optional<std::string> answer = readAnswer();
    if (answer) inputName = typedName(*answer);
    if (inputName.empty()) return 0;
  }
  // A case variant of the output name already on the disk is the same DOS
  // file (PROG.buf for PROG.BUF): it is rewritten, not doubled.
  const Conversion names{inputName, dosname::existingSpelling(outputNameFor(inputName))};

  screen.clear();
  screen.writeLine("S19 to Buffallo Converter  Version 1.0");
  screen.writeLine("");
  screen.writeLine("");
  screen.writeLine("Converting:  " + names.inputName);
  screen.writeLine("        to:  " + names.outputName);
  const int status = convert(names, screen);
  screen.flush();
  // Run from korvidan as a utility, the environment's screen comes back the
  // moment the program ends: keep a failure in view until it has been read.
  if (status != 0 && ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1) {
    std::fputs("Press ENTER to return. ", stderr);
    std::fflush(stderr);
    (void)readAnswer();
  }
  return status;
}

}  // namespace srecconv
