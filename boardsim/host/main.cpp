// boardsim: a simulated board monitor on a pseudo-terminal.
#include <cstdio>
#include <exception>
#include <optional>

#include "board_loop.h"
#include "device_link.h"
#include "memory_file.h"
#include "monitor.h"
#include "options.h"
#include "pseudo_terminal.h"
#include "receive_log.h"
#include "stop_signals.h"

namespace boardsim {
namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "boardsim: %s\n", message.c_str());
  return 1;
}

// Writes the memory to the --dump file, if any; returns the exit status.
int writeDump(const Options& options, const Monitor& monitor) {
  if (options.dumpPath.empty()) return 0;
  const std::string error = writeMemoryFile(options.dumpPath, monitor.memory());
  return error.empty() ? 0 : fail(error);
}

int runBoard(const Options& options) {
  Monitor monitor(
      MonitorSettings{options.echo, options.prompt, options.floodBytes, options.board, options.speedMhz});
  // A dump file that cannot be written is better found now than at the end.
  if (writeDump(options, monitor) != 0) return 1;
  // Declared out here because the loop keeps a plain pointer to it.
  std::optional<ReceiveLog> log;
  if (!options.logPath.empty()) log.emplace(options.logPath);

  // Made before the terminal and the link, and so destroyed after them: one of its signals during
  // their set-up or removal just writes to the pipe and cannot end the process with the link left
  // behind.
  StopSignals stopSignals;
  PseudoTerminal terminal;
  std::optional<DeviceLink> link;
  if (!options.linkPath.empty()) link.emplace(options.linkPath, terminal.slavePath());
  // Printed once the link exists, so a reader of this line can use either name. The flush matters
  // when stdout is a pipe, where the path would otherwise sit in the buffer during the run.
  std::printf("%s\n", terminal.slavePath().c_str());
  std::fflush(stdout);

  const LoopSettings loopSettings{std::chrono::milliseconds(options.busyMs), options.floodNow,
                                  options.floodBytes, log ? &*log : nullptr};
  const std::string loopError = BoardLoop(terminal.master(), stopSignals.readFd(), monitor, loopSettings).run();
  const int loopStatus = loopError.empty() ? 0 : fail(loopError);
  // The memory is dumped even after a loop error, whose status then takes precedence.
  const int dumpStatus = writeDump(options, monitor);
  return loopStatus != 0 ? loopStatus : dumpStatus;
}

}  // namespace
}  // namespace boardsim

int main(int argc, char** argv) {
  const boardsim::ParsedOptions parsed = boardsim::parseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "boardsim: %s\nTry 'boardsim --help' for the options.\n", parsed.error.c_str());
    // Status 2 marks a wrong command line, 1 a failure of the run.
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(boardsim::usageText().c_str(), stdout);
    return 0;
  }
  // Without a handler, the stack might not be unwound and the link would stay.
  try {
    return boardsim::runBoard(parsed.options);
  } catch (const std::exception& error) {
    return boardsim::fail(error.what());
  }
}
