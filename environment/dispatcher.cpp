#include "dispatcher.h"

#include <array>

#include "comm_menu.h"
#include "commands.h"
#include "configuration.h"
#include "files/help_viewer.h"
#include "files/paths_commands.h"
#include "files/source_selection.h"
#include "program/menu_sets.h"
#include "program/menu_tables.h"
#include "terminal/capture.h"
#include "terminal/terminal_actions.h"
#include "terminal/upload.h"
#include "ui/primitives.h"

namespace environment {

namespace {

using program::Command;

// A command runs with the choice that named it: the workflow's editor,
// utility and profile commands and the path selector take the item's
// place, by which their own tables are numbered.
using Handler = void (*)(Environment& env, MenuChoice choice);

Command commandOf(const Environment& env, MenuChoice choice) {
  return program::commandOf(env.menus, choice.menu, choice.item);
}

void createSource(Environment& env, MenuChoice) { env.workflow->createNewSource(); }
void selectSources(Environment& env, MenuChoice) {
  files::SourceContext sources{env.tk, env.settings, env.strings, env.files};
  files::selectExistingSourceFiles(sources, env.menus);
}
void assemble(Environment& env, MenuChoice) { env.workflow->assemble(); }
void dosPrompt(Environment& env, MenuChoice) { env.workflow->dosPrompt(); }
void editorCommand(Environment& env, MenuChoice c) { env.workflow->edit(c.item); }
void cpuMcuCommand(Environment& env, MenuChoice c) { env.workflow->cpuMcu(c.item); }

// The utilities may save the configuration or hand over to the chain
// launcher, so the main menus' marks go to the settings first.
void utilitiesCommand(Environment& env, MenuChoice c) {
  ui::Toolkit& tk = env.tk;
  ui::SaveScreen(tk);
  program::StoreMainStates(env.menus, env.settings, env.strings);
  const bool runsUtility = commandOf(env, c) == Command::RunUtility;
  if (runsUtility)
    env.workflow->runUtility(c.item);
  else
    env.workflow->editUtilities();
  ui::RestoreSaved(tk);
  if (runsUtility) tk.console.setWindow(env.terminalState.window.top, env.terminalState.window.bottom);
}

void uploadCurrent(Environment& env, MenuChoice) { terminal::uploadCurrentOutputFile(env.terminal); }
void uploadOther(Environment& env, MenuChoice) { terminal::uploadOtherFile(env.terminal); }
void uploadOptions(Environment& env, MenuChoice) { terminal::fileUploadOptions(env.terminal); }
// The mark has already changed when the handler runs, so a mark that is on asks for capture to
// start and one that is off for it to stop.
void captureCommand(Environment& env, MenuChoice c) {
  terminal::captureTextFile(env.terminal, itemState(env, c.menu, c.item) == ui::kCheckOn);
}

// The COMM menu loads its own set into the same env.menus and finally selects the main set from
// the settings again. Marks not stored before that would be lost.
void commMenu(Environment& env, MenuChoice) {
  program::StoreMainStates(env.menus, env.settings, env.strings);
  commSettingsMenu(env);
}
// A check item of Terminal or Opts: its new mark into the setting that
// keeps its state.
void storeCheckMark(Environment& env, MenuChoice c) {
  // stateSetting turns the menu and item numbers into the number of the setting, so one handler
  // serves all plain check items.
  env.settings[program::stateSetting(program::kMainSetTable, c.menu, c.item)] =
      static_cast<std::int16_t>(itemState(env, c.menu, c.item));
}
void addLinefeeds(Environment& env, MenuChoice) { terminal::addLinefeeds(env.terminal); }
// Unlike the plain check items, this one and the status line toggle hand the new mark to the
// terminal code instead of storing it here.
void unlockBar(Environment& env, MenuChoice c) {
  terminal::unlockMenuBar(env.terminal, itemState(env, c.menu, c.item));
}
void statusLineToggle(Environment& env, MenuChoice c) {
  terminal::displayStatusLine(env.terminal, itemState(env, c.menu, c.item));
}

void screenColours(Environment& env, MenuChoice) { screenAttributes(env); }
void saveConfig(Environment& env, MenuChoice) { saveConfigurationCommand(env); }

void pathsCommand(Environment& env, MenuChoice c) {
  files::runPathsCommand(c.item, env.tk, env.settings, env.strings, env.files, env.tree);
  // Selects the main set again from the settings and strings, the same tables the paths command
  // was given to work on.
  program::SelectMainSet(env.tk, env.menus, env.settings, env.strings);
}
void filters(Environment& env, MenuChoice c) { filterCommand(env, commandOf(env, c)); }

void helpIndex(Environment& env, MenuChoice) { files::showHelp(env.tk, env.files); }
void whatsNewCommand(Environment& env, MenuChoice) { whatsNew(env); }
void about(Environment& env, MenuChoice) { aboutCommand(env); }
// Does the closing work and returns. Ending the process is left to the caller, which learns of it
// through endsProgram in the table row.
void exitCommand(Environment& env, MenuChoice) { shutdown(env); }

// dispatch finds a row by position and does not read its command; that field lets the compile-time
// check prove the order. endsProgram is false unless a row sets it, as Exit does.
struct DispatchRow {
  Command command;
  Handler handler;
  bool endsProgram = false;
};

constexpr std::array<DispatchRow, program::kCommandCount - 1> kDispatchTable = {{
    {Command::CreateSource, createSource},
    {Command::SelectSources, selectSources},
    {Command::Assemble, assemble},
    {Command::UploadCurrent, uploadCurrent},
    {Command::UploadOther, uploadOther},
    {Command::Capture, captureCommand},
    {Command::UploadOptions, uploadOptions},
    {Command::DosPrompt, dosPrompt},
    {Command::Exit, exitCommand, true},
    {Command::EditTextFile, editorCommand},
    {Command::EditSource, editorCommand},
    {Command::EditList, editorCommand},
    {Command::EditOutput, editorCommand},
    {Command::EditCapture, editorCommand},
    {Command::SelectEditor, editorCommand},
    {Command::EditUtilities, utilitiesCommand},
    {Command::RunUtility, utilitiesCommand},
    {Command::CommParameters, commMenu},
    {Command::LocalEcho, storeCheckMark},
    {Command::StripLinefeeds, storeCheckMark},
    {Command::StripControlCharacters, storeCheckMark},
    {Command::StripHighBit, storeCheckMark},
    {Command::AddLinefeeds, addLinefeeds},
    {Command::UnlockMenuBar, unlockBar},
    {Command::DisplayStatusLine, statusLineToggle},
    {Command::OutputListing, storeCheckMark},
    {Command::CycleCount, storeCheckMark},
    {Command::CrossReference, storeCheckMark},
    {Command::SymbolTable, storeCheckMark},
    {Command::UpperCaseList, storeCheckMark},
    {Command::ListToScreen, storeCheckMark},
    {Command::AutoUpload, storeCheckMark},
    {Command::ScreenAttributes, screenColours},
    {Command::SaveConfiguration, saveConfig},
    {Command::AssemblerPath, pathsCommand},
    {Command::SourcePath, pathsCommand},
    {Command::UploadPath, pathsCommand},
    {Command::CapturePath, pathsCommand},
    {Command::RefreshTree, pathsCommand},
    {Command::SourceFilter, filters},
    {Command::UploadFilter, filters},
    {Command::EditProfiles, cpuMcuCommand},
    {Command::SelectProfile, cpuMcuCommand},
    {Command::HelpIndex, helpIndex},
    {Command::WhatsNew, whatsNewCommand},
    {Command::About, about},
}};

// Row k serves command k + 1: every command has its row, in order.
constexpr bool everyCommandServed() {
  for (std::size_t k = 0; k < kDispatchTable.size(); ++k) {
    // A forgotten row moves the later ones up, so their commands no longer match, and leaves the
    // last row zero-filled with a null handler. Either case stops the build.
    if (kDispatchTable[k].command != static_cast<Command>(k + 1) || kDispatchTable[k].handler == nullptr)
      return false;
  }
  return true;
}
static_assert(everyCommandServed(),
              "each command of the main bar has its row, in the order of program::Command");

// The check items whose mark the settings keep are those the table makes
// check items, and their settings are the Terminal and Opts ranges.
static_assert(program::stateSetting(program::kMainSetTable, program::mainItem(Command::LocalEcho).menu,
                                    program::mainItem(Command::LocalEcho).item) == setting::kTerminalToggles);
// One item of each menu is compared with the start of its range; the other toggles rely on
// stateSetting numbering them in the same way.
static_assert(program::stateSetting(program::kMainSetTable, program::mainItem(Command::OutputListing).menu,
                                    program::mainItem(Command::OutputListing).item) == setting::kOptsToggles);

}  // namespace

// Returns Exit just for a row that ends the program, and after its handler has run; ignored
// choices give Continue.
Outcome dispatch(Environment& env, MenuChoice choice) {
  // Menu and item numbers mean something only within their set. With the COMM set loaded, menu 1
  // item 1 is a port, and looking it up as a main bar choice would run an unrelated command.
  if (choice.item <= 0 || env.menus.menuSet != ui::kMainSet) return Outcome::Continue;
  const Command command = commandOf(env, choice);
  // Besides skipping separators, this protects the index below: None has no row, and command 0
  // minus 1 would wrap to a huge unsigned number.
  if (command == Command::None) return Outcome::Continue;
  const DispatchRow& row = kDispatchTable[static_cast<std::size_t>(command) - 1];
  row.handler(env, choice);
  return row.endsProgram ? Outcome::Exit : Outcome::Continue;
}

}  // namespace environment
