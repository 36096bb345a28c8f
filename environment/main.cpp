// korvidan: the environment. Takes the terminal, the serial ports named in
// KORVIDAN.MAP and the current directory as its home, starts up and runs
// the main loop until File > Exit.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "environment.h"
#include "main_loop.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/start_up.h"
#include "platform/serial/device_serial_port.h"
#include "platform/terminal_pc.h"
#include "start_up.h"
#include "workflow_link.h"

namespace {

// Puts the split arguments back into one line for parseCommandLine, with a blank before an
// argument only once the line holds text: "a" and "b" give "a b".
std::string joined(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
  return line;
}

}  // namespace

// The switches are parsed before the terminal is made because its options depend on them. The PC
// is declared before the port and the environment, so it is destroyed after both, which use it.
int main(int argc, char** argv) {
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const environment::StartupSwitches switches = environment::parseCommandLine(joined(arguments));
    const std::string home = platform::dos::hostStartDirectory();
    platform::dos::DriveMapReading driveMap = platform::dos::loadDriveMap(home);

    platform::TerminalOptions options;
    options.ignoreMouse = switches.ignoreMouse;
    options.monochrome = switches.monochrome;
    std::unique_ptr<platform::Pc> pc = platform::makeTerminalPc(options);
    // The port's lookup takes its own copy of the map, and must do so before driveMap is moved
    // into the environment below.
    platform::serial::DeviceSerialPort port(
        [map = driveMap.map](int number) { return map.comDevice(number); }, [&pc] { pc->wake(); });
    environment::Environment env(*pc, port, home, std::move(driveMap));
    environment::WorkflowLink workflow(env, arguments);
    environment::startUp(env, switches);
    return environment::runMainLoop(env);
  } catch (const std::exception& e) {
    // The terminal is restored before the message is printed, so the text does not land on the
    // program's screen.
    platform::emergencyRestoreTerminal();
    std::fprintf(stderr, "korvidan: %s\n", e.what());
    return 1;
  }
}
