// boardsim: a simulated board on a pseudo-terminal, run by its own monitor
// or, with --rom, by the user's firmware.
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "board_loop.h"
#include "device_link.h"
#include "firmware.h"
#include "log_file.h"
#include "memory_file.h"
#include "monitor.h"
#include "options.h"
#include "pseudo_terminal.h"
#include "srecord_file.h"
#include "stop_signals.h"

namespace boardsim {
namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "boardsim: %s\n", message.c_str());
  return 1;
}

// Writes the memory to the --dump file, if any; returns the exit status.
int writeDump(const Options& options, BoardProgram& program) {
  if (options.dumpPath.empty()) return 0;
  const std::string error = writeMemoryFile(options.dumpPath, program.machine().memory());
  return error.empty() ? 0 : fail(error);
}

// The board's own monitor, or the firmware of the --rom files, ready to run;
// null after telling the user why a file could not be loaded.
std::unique_ptr<BoardProgram> makeProgram(const Options& options) {
  if (options.romPaths.empty()) {
    return std::make_unique<Monitor>(
        MonitorSettings{options.echo, options.prompt, options.floodBytes, options.board, options.speedMhz});
  }
  auto firmware = std::make_unique<Firmware>(personality(options.board));
  for (const std::string& path : options.romPaths) {
    if (const std::string error = loadRecordFile(path, firmware->machine().memory()); !error.empty()) {
      fail(error);
      return nullptr;
    }
  }
  firmware->powerOn();
  return firmware;
}

int runBoard(const Options& options) {
  const std::unique_ptr<BoardProgram> program = makeProgram(options);
  if (!program) return 1;
  for (const AnalogInput& input : options.analogInputs)
    program->machine().setAnalogInput(input.channel, input.value);
  // A dump file that cannot be written is better found now than at the end.
  if (writeDump(options, *program) != 0) return 1;
  std::optional<LogFile> log;
  if (!options.logPath.empty()) log.emplace(options.logPath, "log file");
  std::optional<LogFile> ports;
  if (!options.portsPath.empty()) ports.emplace(options.portsPath, "ports file");

  StopSignals stopSignals;
  PseudoTerminal terminal;
  std::optional<DeviceLink> link;
  if (!options.linkPath.empty()) link.emplace(options.linkPath, terminal.slavePath());
  std::printf("%s\n", terminal.slavePath().c_str());
  std::fflush(stdout);

  LoopSettings loopSettings{std::chrono::milliseconds(options.busyMs),
                            options.floodNow,
                            options.floodBytes,
                            log ? &*log : nullptr,
                            options.speedMhz,
                            {}};
  loopSettings.afterSlice = [&] {
    const std::vector<PortWrite> writes = program->machine().takePortWrites();
    if (ports && !writes.empty()) ports->record(portWriteLines(writes));
    if (const std::string notice = program->takeNotice(); !notice.empty()) {
      std::fprintf(stderr, "boardsim: %s\n", notice.c_str());
    }
  };
  const std::string loopError =
      BoardLoop(terminal.master(), stopSignals.readFd(), *program, loopSettings).run();
  const int loopStatus = loopError.empty() ? 0 : fail(loopError);
  const int dumpStatus = writeDump(options, *program);
  return loopStatus != 0 ? loopStatus : dumpStatus;
}

}  // namespace
}  // namespace boardsim

int main(int argc, char** argv) {
  const boardsim::ParsedOptions parsed = boardsim::parseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "boardsim: %s\nTry 'boardsim --help' for the options.\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help || parsed.options.version) {
    const std::string text = parsed.options.help ? boardsim::usageText() : boardsim::versionText();
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  try {
    return boardsim::runBoard(parsed.options);
  } catch (const std::exception& error) {
    return boardsim::fail(error.what());
  }
}
