// korvchan: runs the commands korvidan left in KORVCHAN.DAT, then starts
// korvidan again, from beside this program, with the same arguments.
//
// Its arguments are korvidan's, passed on unchanged; --help and --version
// are answered here, as korvidan answers them itself and so never hands
// them on.
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "chain_launcher.h"
#include "platform/dos/command_processor.h"
#include "platform/dos/drives.h"
#include "platform/dos/start_up.h"
#include "platform/program_chain.h"

namespace {

constexpr char kUsage[] =
    "Usage: korvchan [korvidan's switches]\n"
    "       korvchan --help | --version\n"
    "\n"
    "The chain launcher of KORVIDANE's lite mode (korvidan /LM): korvidan starts\n"
    "it in its place in the home directory. It runs the commands korvidan left\n"
    "in KORVCHAN.DAT, waits for a key when the file asks for it, and starts the\n"
    "korvidan beside it again with the same switches. It is not started by hand.\n";
constexpr char kVersion[] = "korvchan (KORVIDANE) " KORV_VERSION "\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "--version") {
      std::cout << (argument == "--help" ? kUsage : kVersion) << std::flush;
      return std::cout ? 0 : 1;
    }
  }
  std::error_code error;
  const std::string home = platform::dos::hostStartDirectory(error);
  if (error) {
    std::cerr << "korvchan: cannot read the current directory: " << error.message() << '\n';
    return 1;
  }
  std::vector<std::string> problems;
  platform::dos::Drives drives = platform::dos::Drives::atStartDirectory(home, problems);
  for (const std::string& problem : problems) std::cerr << "korvchan: " << problem << '\n';
  platform::dos::CommandProcessor commands(drives);

  const launcher::LauncherScreen screen{std::cout, platform::standardOutputIsTerminal()};
  if (!launcher::runHandOff(drives, commands, screen)) return 1;

  const std::string environment = platform::siblingProgram(platform::kEnvironmentProgram);
  if (!platform::hostFileExists(environment)) {
    std::cerr << "korvchan: cannot start " << environment << ": File not found\n";
    return 1;
  }
  std::cout << std::flush;
  const std::string reason = platform::replaceProcess(environment, arguments);
  std::cerr << "korvchan: cannot start " << environment << ": " << reason << '\n';
  return 1;
}
