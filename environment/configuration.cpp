#include "configuration.h"

#include "config_file.h"
#include "program/menu_sets.h"
#include "terminal/terminal_context.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace environment {

namespace {

using platform::dos::DosError;
using platform::dos::Status;
constexpr std::size_t kLongestShownPath = 66;
constexpr char kEnter = '\r';
constexpr char kBackspace = '\b';

// A line typed on the console, echoed, ended by Enter.
std::string readTypedLine(Environment& env) {
  std::string line;
  for (;;) {
    const std::uint8_t c = env.pc.readKeyByte();
    // Extended keys arrive as two bytes, 0 and a scan code. Without the second read the code would
    // count as typed text: F1, code 59, would add a semicolon.
    if (c == 0) {
      env.pc.readKeyByte();  // the scan code of an extended key
      continue;
    }
    if (c == kEnter) break;
    if (c == kBackspace) {
      // On an empty line backspace does nothing, so it cannot eat into the prompt. Otherwise the
      // echo steps back, prints a blank over the character and steps back again.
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

std::vector<std::string> configurationCutShortMessage(const std::string& path,
                                                      const ConfigurationExtent& extent) {
  std::vector<std::string> lines = {"The configuration file", path.substr(0, kLongestShownPath)};
  // A file that stops inside the numbers reports 0 entries; one cut later reports, say, 200 of the
  // 200 settings and 12 of the 50 entries.
  if (extent.settings == 0) {
    lines.push_back("is empty: every setting is 0 and every text empty.");
  } else {
    lines.push_back("ends early: it holds " + std::to_string(extent.settings) + " of the " +
                    std::to_string(program::SettingsTable::kCount) + " settings and " +
                    std::to_string(extent.entries) + " of the " +
                    std::to_string(program::StringTable::kEntries) + " entries;");
    lines.push_back("the rest is 0 or empty.");
  }
  lines.push_back("File > Exit will not save over it; Opts > Save Configuration will.");
  return lines;
}

void readConfigurationAtStartUp(Environment& env) {
  std::string& path = env.startup.configurationPath;
  ConfigurationExtent extent;
  bool read = false;
  for (;;) {
    const Status status = loadConfiguration(env.drives, path, env.settings, env.strings, &extent);
    if (status.error() != DosError::PathNotFound) {
      read = env.errors.check(status, path);
      break;
    }
    env.errors.trap(status.error());  // silent: the prompt says it
    env.errors.clearLastError();
    path = askForPath(env, path);
    env.errors.setConfigurationPath(path);
  }
  env.startup.keepConfigurationAtExit = !extent.whole();
  // A file that could not be read at all (a pipe in its place) was named by the handler's message.
  if (env.startup.keepConfigurationAtExit && read)
    ui::tellError(env.tk, configurationCutShortMessage(path, extent));
  env.status("Reading Configuration from " + path, ui::StatusMode::Hint);
}

bool saveConfigurationCommand(Environment& env) {
  ui::Toolkit& tk = env.tk;
  const std::string& path = env.startup.configurationPath;
  ui::SaveBottomLines(tk);
  env.status("Saving Configuration to " + path, ui::StatusMode::ErrorAlways);
  program::StoreMainStates(env.menus, env.settings, env.strings);
  // A home that cannot be written costs this save, not the session: the
  // message names the file and the user goes on (and may save elsewhere).
  const Status saved = saveConfiguration(env.drives, path, env.settings, env.strings);
  if (saved)
    env.startup.keepConfigurationAtExit = false;
  else
    terminal::reportFileError(env.terminal, saved.error(), path);
  const bool profileSaved = !env.workflow || env.workflow->saveProfileFile();
  ui::RestoreSaved(tk);
  return saved && profileSaved;
}

}  // namespace environment
