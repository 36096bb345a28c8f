#include "environment/dispatcher.h"

#include <array>

#include "environment/comm_menu.h"
#include "environment/commands.h"
#include "environment/configuration.h"
#include "files/help_viewer.h"
#include "files/paths_commands.h"
#include "terminal/capture.h"
#include "terminal/terminal_actions.h"
#include "terminal/upload.h"
#include "ui/dialogs.h"
#include "ui/menu_sets.h"
#include "ui/primitives.h"

namespace environment {

namespace {

constexpr int kPromptMode = -3;

using Command = void (*)(Environment& env, int menu, int item);


// Runs a hook of another subsystem, or says it is not built in.
template <typename Hook>
void handOver(Environment& env, const Hook& hook, int menu, int item) {
  if (hook) {
    hook(env, item);
  } else {
    notAvailable(env, menu, item);
  }
}

void sourceCommand(Environment& env, int m, int item) { handOver(env, env.hooks.sourceCommand, m, item); }
void editorCommand(Environment& env, int m, int item) { handOver(env, env.hooks.editorCommand, m, item); }
void cpuMcuCommand(Environment& env, int m, int item) { handOver(env, env.hooks.cpuMcuCommand, m, item); }

// The utilities may save the configuration or hand over to the chain
// launcher, so the main menus' marks go to the settings first.
void utilitiesCommand(Environment& env, int m, int item) {
  if (!env.hooks.utilitiesCommand) return notAvailable(env, m, item);
  ui::Toolkit& tk = env.tk;
  ui::SaveScreen(tk);
  ui::StoreMainStates(env.menus, env.settings, env.strings);
  env.hooks.utilitiesCommand(env, item);
  ui::RestoreSaved(tk);
  if (item > 1) tk.console.setWindow(env.terminalState.window.top, env.terminalState.window.bottom);
}

void uploadCurrent(Environment& env, int, int) { terminal::uploadCurrentOutputFile(env.terminal); }
void uploadOther(Environment& env, int, int) { terminal::uploadOtherFile(env.terminal); }
void uploadOptions(Environment& env, int, int) { terminal::fileUploadOptions(env.terminal); }
void captureCommand(Environment& env, int m, int item) {
  terminal::captureTextFile(env.terminal, itemState(env, m, item) == ui::kCheckOn);
}

void commMenu(Environment& env, int, int) {
  ui::StoreMainStates(env.menus, env.settings, env.strings);
  commSettingsMenu(env);
}
// Terminal 3 to 6 into settings 41 to 44, Opts 1 to 7 into 48 to 54.
void terminalToggle(Environment& env, int m, int item) {
  env.settings[setting::kTerminalToggles + item - 3] = static_cast<std::int16_t>(itemState(env, m, item));
}
void optsToggle(Environment& env, int m, int item) {
  env.settings[setting::kOptsToggles + item - 1] = static_cast<std::int16_t>(itemState(env, m, item));
}
void addLinefeeds(Environment& env, int, int) { terminal::addLinefeeds(env.terminal); }
void unlockBar(Environment& env, int m, int item) { terminal::unlockMenuBar(env.terminal, itemState(env, m, item)); }
void statusLineToggle(Environment& env, int m, int item) {
  terminal::displayStatusLine(env.terminal, itemState(env, m, item));
}

void screenColours(Environment& env, int, int) { screenAttributes(env); }
void saveConfig(Environment& env, int, int) { saveConfigurationCommand(env); }

void pathsCommand(Environment& env, int, int item) {
  files::runPathsCommand(item, env.tk, env.settings, env.strings, env.files, env.tree);
  ui::SelectMainSet(env.tk, env.menus, env.settings, env.strings);
}
void filters(Environment& env, int, int item) { filterCommand(env, item); }

void helpIndex(Environment& env, int, int) { files::showHelp(env.tk, env.files); }
void whatsNewCommand(Environment& env, int, int) { whatsNew(env); }
void about(Environment& env, int, int) { aboutCommand(env); }
void exitCommand(Environment& env, int, int) { shutdown(env); }

struct DispatchRow {
  int menu;
  int firstItem;
  int lastItem;
  Command command;
  bool endsProgram = false;
};

constexpr std::array<DispatchRow, 25> kDispatchTable = {{
    {menu::kFile, 1, 3, sourceCommand},
    {menu::kFile, 5, 5, uploadCurrent},
    {menu::kFile, 6, 6, uploadOther},
    {menu::kFile, 7, 7, captureCommand},
    {menu::kFile, 8, 8, uploadOptions},
    {menu::kFile, 10, 10, sourceCommand},
    {menu::kEdit, 1, 6, editorCommand},
    {menu::kUtilities, 1, 1, utilitiesCommand},
    {menu::kUtilities, 3, 20, utilitiesCommand},
    {menu::kTerminal, 1, 1, commMenu},
    {menu::kTerminal, 3, 6, terminalToggle},
    {menu::kTerminal, 7, 7, addLinefeeds},
    {menu::kTerminal, 8, 8, unlockBar},
    {menu::kTerminal, 9, 9, statusLineToggle},
    {menu::kOpts, 1, 7, optsToggle},
    {menu::kOpts, 8, 8, screenColours},
    {menu::kOpts, 9, 9, saveConfig},
    {menu::kPaths, 1, 4, pathsCommand},
    {menu::kPaths, 6, 6, pathsCommand},
    {menu::kPaths, 7, 8, filters},
    {menu::kCpuMcu, 1, 20, cpuMcuCommand},
    {menu::kHelp, 1, 1, helpIndex},
    {menu::kHelp, 2, 2, whatsNewCommand},
    {menu::kHelp, 3, 3, about},
    {menu::kFile, 12, 12, exitCommand, true},
}};

constexpr bool rowsDisjoint() {
  for (std::size_t a = 0; a < kDispatchTable.size(); ++a) {
    for (std::size_t b = a + 1; b < kDispatchTable.size(); ++b) {
      const DispatchRow& x = kDispatchTable[a];
      const DispatchRow& y = kDispatchTable[b];
      if (x.menu == y.menu && x.firstItem <= y.lastItem && y.firstItem <= x.lastItem) return false;
    }
  }
  return true;
}
static_assert(rowsDisjoint(), "an item is served by one command");

}  // namespace

void notAvailable(Environment& env, int menu, int item) {
  std::string message = std::string(kNotAvailable) +
                        env.menus.itemText.at(static_cast<std::size_t>(menu)).at(static_cast<std::size_t>(item)) +
                        ".  Press ANY KEY or MOUSE BUTTON.";
  ui::keyWait(env.tk, message, kPromptMode);
}

Outcome dispatch(Environment& env, MenuChoice choice) {
  if (choice.item <= 0) return Outcome::Continue;
  for (const DispatchRow& row : kDispatchTable) {
    if (row.menu != choice.menu || choice.item < row.firstItem || choice.item > row.lastItem) continue;
    row.command(env, choice.menu, choice.item);
    return row.endsProgram ? Outcome::Exit : Outcome::Continue;
  }
  return Outcome::Continue;
}

}  // namespace environment
