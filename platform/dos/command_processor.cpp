/*
 * Runs a DOS command line against the shared drives. run wraps runLine, which parses the line,
 * connects the stages through files and gives each to runStage; that one tries a drive change,
 * then an internal command, then a host program. A blank line starts the user's shell instead. The
 * terminal is lent when something is about to use it, and run ends the loan once the line is done.
 */
#include "platform/dos/command_processor.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "command_output.h"
#include "platform/dos/dos_path.h"
#include "platform/dos/file.h"
#include "internal_commands.h"
#include "platform/dos/process_runner.h"
#include "platform/dos/program_search.h"

namespace platform::dos {

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

// The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
bool isDriveWord(const std::string& word) {
  return word.size() == 2 && word[1] == ':' && std::isalpha(static_cast<unsigned char>(word[0]));
}

// What follows the command's name in the stage as written: "ECHO  a" gives
// "  a", "ECHO." gives ".".
std::string_view textAfterName(std::string_view written, std::string_view name) {
  const std::size_t start = std::min(written.find_first_not_of(" \t"), written.size());
  written.remove_prefix(start);
  if (written.size() >= name.size() && sameDosName(written.substr(0, name.size()), name))
    return written.substr(name.size());
  // Reached when the written text does not begin with the bare name, as with a quoted one: "ECHO"
  // a has its opening quote first, so the text is cut at the first blank and gives " a".
  const std::size_t end = std::min(written.find_first_of(" \t"), written.size());
  return written.substr(end);
}

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int CommandProcessor::run(std::string_view line) {
  const int status = runLine(line);
  // runLine returns from many places; calling this here covers its errors as well as its normal
  // end.
  handOff_.commandDone();
  return status;
}

int CommandProcessor::runLine(std::string_view line) {
  CommandOutput err(kStandardError, true, handOff_);
  const std::optional<std::vector<CommandStage>> stages = parseCommandLine(line);
  if (!stages) {
    err.line("Syntax error");
    return 1;
  }
  if (stages->empty()) return runShell();

  // Each stage but the last writes into a temporary file the next one reads.
  std::optional<File> pipeIn;
  // Ends up as the status of the last stage; those of earlier stages are overwritten.
  int status = 0;
  for (std::size_t i = 0; i < stages->size(); ++i) {
    const CommandStage& stage = (*stages)[i];
    const bool last = i + 1 == stages->size();
    // These own the open files while the stage runs; input and output are just descriptors
    // borrowed from them.
    std::optional<File> redirectedIn, redirectedOut, pipeOut;
    int input = pipeIn ? pipeIn->descriptor() : kStandardInput;
    int output = kStandardOutput;
    if (!stage.input.empty()) {
      Result<File> file = File::open(drives_, stage.input, File::Mode::Read);
      if (!file) {
        err.line("File not found - " + stage.input);
        return 1;
      }
      redirectedIn.emplace(std::move(*file));
      // A named input file takes the place of the pipe: in A | B <F, B reads F.
      input = redirectedIn->descriptor();
    }
    if (!stage.output.empty()) {
      Result<File> file = File::open(drives_, stage.output, stage.append ? File::Mode::Append : File::Mode::Create);
      if (!file) {
        err.line("File creation error - " + stage.output);
        return 1;
      }
      redirectedOut.emplace(std::move(*file));
      output = redirectedOut->descriptor();
    } else if (!last) {
      Result<File> file = File::temporary();
      if (!file) {
        err.line("Intermediate file error during pipe");
        return 1;
      }
      pipeOut.emplace(std::move(*file));
      output = pipeOut->descriptor();
    }
    status = runStage(stage, input, output, output == kStandardOutput);
    // The next stage reads the intermediate file from its start.
    if (pipeOut && !pipeOut->seek(0)) {
      err.line("Intermediate file error during pipe");
      return 1;
    }
    // Replaces the previous intermediate file, whose reader has finished. A stage sent to a named
    // file leaves this empty, so in A >F | B the stage B reads standard input.
    pipeIn = std::move(pipeOut);
  }
  return status;
}

int CommandProcessor::runStage(const CommandStage& stage, int input, int output, bool outputIsTerminal) {
  if (stage.words.empty()) return 0;  // "> FILE" alone only creates the file
  CommandOutput out(output, outputIsTerminal, handOff_);
  CommandOutput err(kStandardError, true, handOff_);
  const std::vector<std::string> words = separateInternalName(stage.words);
  // Only a drive word standing alone changes the drive; with further words it is looked up like
  // any other command.
  if (isDriveWord(words.front()) && words.size() == 1) {
    if (drives_.changeDrive(words.front()[0])) return 0;
    err.line("Invalid drive");
    return 1;
  }
  // Internal commands are tried before the program search, so a program file of the same name is
  // not reached.
  if (const InternalCommand command = findInternalCommand(words.front())) {
    // The command gets its tail twice: as typed, with quotes and blanks kept, and as separate
    // words.
    CommandContext context{drives_, out, err, textAfterName(stage.written, words.front())};
    return command(context, std::vector<std::string>(words.begin() + 1, words.end()));
  }
  return runProgram(words, input, output);
}

int CommandProcessor::runProgram(const std::vector<std::string>& words, int input, int output) {
  CommandOutput err(kStandardError, true, handOff_);
  const std::optional<std::string> program = findProgram(drives_, words.front(), hostPathVariable());
  if (!program) {
    err.line(kBadCommand);
    return 1;
  }
  ProgramRun run;
  run.program = *program;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole string.
  run.argumentZero = program->substr(program->rfind('/') + 1);
  for (std::size_t i = 1; i < words.size(); ++i) run.arguments.push_back(hostArgument(drives_, words[i]));
  run.directory = drives_.hostCurrentDirectory();
  run.input = input;
  run.output = output;
  // Lent even when output goes to a file, unlike for internal commands, where writing to the
  // terminal triggers it.
  handOff_.lend();
  Result<int> status = platform::dos::runProgram(run);
  // A program that was found but could not be started gives the same message as one not found.
  if (!status) {
    err.line(kBadCommand);
    return 1;
  }
  return *status;
}

int CommandProcessor::runShell() {
  std::string shell = environmentValue("SHELL");
  // An unset SHELL and an empty one are treated alike.
  if (shell.empty()) shell = "/bin/sh";
  ProgramRun run;
  run.program = shell;
  run.directory = drives_.hostCurrentDirectory();
  handOff_.lend();
  Result<int> status = platform::dos::runProgram(run);
  // A shell that cannot be started gives status 1 without a message.
  return status ? *status : 1;
}

}  // namespace platform::dos
