#include "environment/configuration.h"

#include "environment/config_file.h"
#include "ui/menu_sets.h"
#include "ui/primitives.h"

namespace environment {

namespace {

using platform::dos::DosError;
using platform::dos::Status;

constexpr int kReadingMode = 3;
constexpr int kSavingMode = -1;
constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';

Status loadFrom(Environment& env, const std::string& dosPath) {
  auto resolved = env.drives.resolve(dosPath);
  if (!resolved) return resolved.error();
  return loadConfiguration(resolved->host, env.settings, env.strings);
}

// A line typed on the console, echoed, ended by Enter.
std::string readTypedLine(Environment& env) {
  std::string line;
  for (;;) {
    const std::uint8_t c = env.pc.readKeyByte();
    if (c == 0) {
      env.pc.readKeyByte();  // the scan code of an extended key
      continue;
    }
    if (c == kEnter) break;
    if (c == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        env.tk.console.print("\b \b");
      }
      continue;
    }
    line += static_cast<char>(c);
    env.tk.console.print(std::string(1, static_cast<char>(c)));
  }
  env.tk.console.printLine({});
  return line;
}

std::string askForPath(Environment& env, const std::string& path) {
  ui::Console& console = env.tk.console;
  console.fullWindow();
  console.printLine(path + " not found in current directory.");
  console.printLine({});
  console.printLine("Enter complete path name for KORVIDAN.CNF");
  console.showCursor(true);
  return readTypedLine(env);
}

}  // namespace

void readConfigurationAtStartUp(Environment& env) {
  std::string& path = env.startup.configurationPath;
  for (;;) {
    const Status status = loadFrom(env, path);
    if (status.error() != DosError::PathNotFound) {
      env.errors.check(status, path);
      break;
    }
    env.errors.trap(status.error());  // silent: the prompt says it
    env.errors.clearLastError();
    path = askForPath(env, path);
    env.errors.setConfigurationPath(path);
  }
  env.status("Reading Configuration from " + path, kReadingMode);
}

void saveConfigurationCommand(Environment& env) {
  ui::Toolkit& tk = env.tk;
  const std::string& path = env.startup.configurationPath;
  ui::SaveBottomLines(tk);
  env.status("Saving Configuration to " + path, kSavingMode);
  ui::StoreMainStates(env.menus, env.settings, env.strings);
  auto resolved = env.drives.resolve(path);
  const Status status =
      resolved ? saveConfiguration(resolved->host, env.settings, env.strings) : Status(resolved.error());
  env.errors.check(status, path.substr(0, 2));
  if (env.hooks.saveProfileFile) env.hooks.saveProfileFile(env);
  ui::RestoreSaved(tk);
}

}  // namespace environment
