/*
 * Carries one conversion from name to exit status. The input name comes from the command tail or a
 * prompt, and the output name is derived from it. The input is opened and compared with the output
 * before the output is created, so a refused input leaves an existing output untouched. Chunks of
 * input then go to the converter, whose callback shows the count and writes the text; a shared
 * error variable carries a write failure from the callback back to the read loop.
 */
#include "srecconv_app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "command_tail.h"
#include "file_error.h"
#include "output_name.h"
#include "progress_screen.h"
#include "record_converter.h"

namespace srecconv {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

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
    // The structure starts zeroed, so a failed fstat is not mistaken for a directory and its errno
    // is the one reported.
    const int error = S_ISDIR(inputStat.st_mode) ? EISDIR : errno;
    return reportFailure("cannot open input file " + quoted(names.inputName) + ": " + describeFileError(error));
  }
  // Creating the output would otherwise truncate the very file being read.
  if (isSameFile(inputStat, names.outputName)) {
    return reportFailure("input file " + quoted(names.inputName) +
                         " would be overwritten by its own output; rename it to another extension");
  }
  File output(std::fopen(names.outputName.c_str(), "wb"), std::fclose);
  if (!output) {
    return reportFailure("cannot create output file " + quoted(names.outputName) + ": " + describeFileError(errno));
  }

  int writeErrno = 0;
  RecordConverter converter([&](std::size_t recordNumber, std::string_view lines) {
    screen.showRecordCount(recordNumber);
    // After a failure, records left in the current chunk still arrive here: they are counted but
    // no longer written.
    if (writeErrno == 0 && std::fwrite(lines.data(), 1, lines.size(), output.get()) != lines.size()) {
      writeErrno = errno;
    }
  });
  std::array<char, 65536> buffer{};
  std::size_t got = 0;
  while (writeErrno == 0 && (got = std::fread(buffer.data(), 1, buffer.size(), input.get())) > 0) {
    converter.feed(std::string_view(buffer.data(), got));
  }
  if (std::ferror(input.get())) {
    return reportFailure("cannot read input file " + quoted(names.inputName) + ": " + describeFileError(errno) +
                         "; the output file is incomplete");
  }
  if (writeErrno == 0) converter.finish();
  // Closing flushes buffered output, so a full disk may show only here. Releasing ownership first
  // keeps the smart pointer from closing the file twice.
  if (writeErrno == 0 && std::fclose(output.release()) != 0) writeErrno = errno;
  if (writeErrno != 0) {
    return reportFailure("cannot write output file " + quoted(names.outputName) + ": " +
                         describeFileError(writeErrno) + "; the file is incomplete");
  }
  return 0;
}

}  // namespace

int runSrecconv(int argc, const char* const* argv) {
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
  const Conversion names{inputName, outputNameFor(inputName)};

  screen.clear();
  screen.writeLine("S19 to Buffallo Converter  Version 1.0");
  screen.writeLine("");
  screen.writeLine("");
  screen.writeLine("Converting:  " + names.inputName);
  screen.writeLine("        to:  " + names.outputName);
  const int status = convert(names, screen);
  screen.flush();
  return status;
}

}  // namespace srecconv
