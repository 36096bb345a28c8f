// korvidan: the environment. Takes the terminal, the serial ports named in
// KORVIDAN.MAP and the current directory as its home, starts up and runs
// the main loop until File > Exit.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "environment.h"
#include "main_loop.h"
#include "platform/dos/dos_error.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/start_up.h"
#include "platform/serial/device_serial_port.h"
#include "platform/tty_pc.h"
#include "start_up.h"
#include "workflow_link.h"

namespace {

// The first run in a directory that is no home: the error handler's
// "Couldn't find" message goes with the screen, so once the terminal is
// the shell's again a line says how to make a home. The emergency exit
// ends the process with std::exit, hence an exit handler; it runs before
// the terminal guard's own, so it restores the terminal first (once). A
// fatal 53 is the missing configuration ("Couldn't find" and its path).
// std::exit leaves main's objects alive, so the handler reads the error
// handler's last error; a run that returns lets go of it first.
struct FirstRunHint {
  const platform::dos::ErrorHandler* errors = nullptr;
  std::string home;
};
FirstRunHint firstRunHint;

void printFirstRunHint() {
  if (firstRunHint.errors == nullptr ||
      firstRunHint.errors->lastError() != platform::dos::number(platform::dos::DosError::FileNotFound))
    return;
  platform::emergencyRestoreTty();
  std::fprintf(stderr,
               "korvidan: no KORVIDAN.CNF in %s: not a KORVIDANE home directory.\n"
               "korvidan: make one with: korvidane-setup DIR && cd DIR && korvidan\n",
               firstRunHint.home.c_str());
}

int answerInfoRequest(environment::InfoRequest request) {
  const std::string text =
      request == environment::InfoRequest::help ? environment::usageText() : environment::versionText();
  std::fputs(text.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// Puts the split arguments back into one line for parseCommandLine, with a blank before an
// argument only once the line holds text: "a" and "b" give "a b".
std::string joined(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto request = environment::infoRequest(arguments); request != environment::InfoRequest::none)
      return answerInfoRequest(request);
    const environment::StartupSwitches switches = environment::parseCommandLine(joined(arguments));
    const std::string home = platform::dos::hostStartDirectory();
    platform::dos::DriveMapReading driveMap = platform::dos::loadDriveMap(home);

    platform::TtyOptions options;
    options.ignoreMouse = switches.ignoreMouse;
    options.monochrome = switches.monochrome;
    std::unique_ptr<platform::Pc> pc = platform::makeTtyPc(options);
    platform::serial::DeviceSerialPort port(
        [map = driveMap.map](int number) { return map.comDevice(number); }, [&pc] { pc->wake(); });
    environment::Environment env(*pc, port, home, std::move(driveMap));
    environment::WorkflowLink workflow(env, arguments);
    firstRunHint.home = home;
    firstRunHint.errors = &env.errors;
    std::atexit(printFirstRunHint);
    environment::startUp(env, switches);
    const int status = environment::runMainLoop(env);
    firstRunHint.errors = nullptr;
    if (!env.exitProblem.empty()) {
      platform::emergencyRestoreTty();
      std::fprintf(stderr, "korvidan: %s\n", env.exitProblem.c_str());
    }
    return status;
  } catch (const std::exception& e) {
    firstRunHint.errors = nullptr;
    platform::emergencyRestoreTty();
    std::fprintf(stderr, "korvidan: %s\n", e.what());
    return 1;
  }
}
