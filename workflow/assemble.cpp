#include "workflow/assemble.h"

#include <cctype>
#include <optional>
#include <sstream>

#include "assembly_outcome.h"
#include "workflow/lent_terminal.h"
#include "files/file_lookup.h"
#include "files/path_selector.h"
#include "files/paths_commands.h"
#include "files/source_selection.h"
#include "platform/dos/file.h"
#include "terminal/upload.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "workflow/hand_off.h"
#include "profile_record.h"
#include "workflow/tool_run.h"
#include "workflow/working_copy.h"

namespace workflow {

namespace {

using platform::dos::File;

constexpr int kAssemblerPathItem = 1;
constexpr std::size_t kAssemblerLine = 2;  // drive, directory, then the assembler
// How long the status line keeps the outcome of a good assembly before the
// summary's refresh takes the row back. After a list shown on the screen,
// whose last lines gave the counts, only until the next refresh.
constexpr double kOutcomeSeconds = 4.0;

// A reference into the string table: assigning through it, as sourcesReady does, changes the
// directory for the later steps.
std::string& sourceDirectory(WorkflowContext& context) {
  return context.strings().field(program::entry::kSource, 1);
}
std::string& sourceNames(WorkflowContext& context) {
  return context.strings().field(program::entry::kSource, 2);
}
std::string& profileSourcePath(WorkflowContext& context) {
  return context.strings().field(context.settings()[program::setting::kSelectedProfile],
                                 profile::kSourcePath);
}

bool isOn(WorkflowContext& context, int number) { return terminal::isOn(context.settings(), number); }

// Every current source name is a file in the source directory.
bool sourcesExist(WorkflowContext& context) {
  // Names are separated by white space, so "A.ASM B.ASM" gives two lookups, and the first one
  // missing ends the check. Without a single name the result is false as well, which sends
  // sourcesReady on to the selection.
  std::istringstream names(sourceNames(context));
  std::string name;
  bool any = false;
  while (names >> name) {
    any = true;
    if (!files::lookUpFile(context.files, files::ScanKind::Files, sourceDirectory(context) + name))
      return false;
  }
  return any;
}

// The source check: false when the user cancelled the choice of a path or of files.
bool sourcesReady(WorkflowContext& context) {
  if (sourcesExist(context)) return true;
  ui::Toolkit& tk = context.tk();
  if (profileSourcePath(context).empty()) {
    ui::ShowBarMessage(tk, "Select Source Path");
    const std::string path = files::pathSelector(tk, context.files, context.tree);
    if (path.empty()) return false;
    // The profile had no source directory; the chosen one becomes it, so the
    // selection below starts there.
    profileSourcePath(context) = path;
  }
  // Must come before the selection, which works on the same string table. It also replaces a
  // directory in which the old names were not found.
  sourceDirectory(context) = profileSourcePath(context);
  files::SourceContext sources{tk, context.settings(), context.strings(), context.files};
  files::selectSourceFiles(sources);
  return !sourceNames(context).empty();
}

// Changes only the 26 ASCII letters, whatever the locale: 'b' becomes 'B', while digits and bytes
// above 127 stay as they are.
std::string upperCase(std::string line) {
  for (char& c : line)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return line;
}

// Reports a failed file operation against the drive its path lies on. The result is true when the
// caller may go on.
bool check(WorkflowContext& context, platform::dos::Status status, std::string_view path) {
  return context.files.errors.check(status, terminal::driveOf(context.files.drives, path));
}

// Writes the upper-case text to the copy first and swaps names only at the end, so the list file
// itself is never written to. For TEST.LST: the text goes to TEST.LSL, then TEST.LST becomes
// temp.lst, TEST.LSL becomes TEST.LST, and temp.lst becomes TEST.LSL.
void convertToUpperCase(WorkflowContext& context, const std::string& listPath, const std::string& copyPath,
                        const std::string& temporaryPath) {
  const platform::dos::Drives& drives = context.files.drives;
  auto list = File::open(drives, listPath, File::Mode::Read);
  if (!check(context, list.status(), listPath)) return;
  auto copy = File::open(drives, copyPath, File::Mode::Create);
  if (!check(context, copy.status(), copyPath)) return;
  std::string line;
  for (;;) {
    auto more = list->readLine(line);
    // Two ways out: a read error, which check reports, and the end of the file, where the status
    // is good but the value is false.
    if (!check(context, more.status(), listPath) || !*more) break;
    if (!check(context, copy->writeLine(upperCase(line)), copyPath)) break;
  }
  // Only read: a failing close loses nothing, and the rename below reports.
  (void)list->close();
  // The copy is closed before the renames, and a failing close leaves the list file under its own
  // name.
  if (!check(context, copy->close(), copyPath)) return;
  // Swap the names: the list file gets the upper-case text, the copy the original.
  if (check(context, platform::dos::renameFile(drives, listPath, temporaryPath), listPath) &&
      check(context, platform::dos::renameFile(drives, copyPath, listPath), copyPath))
    check(context, platform::dos::renameFile(drives, temporaryPath, copyPath), temporaryPath);
}

std::string wholeFile(WorkflowContext& context, const std::string& path) {
  auto file = File::open(context.files.drives, path, File::Mode::Read);
  std::string text;
  if (!file) return text;
  std::string line;
  for (;;) {
    auto more = file->readLine(line);
    if (!more || !*more) break;
    text += line;
    text += '\n';
  }
  (void)file->close();  // only read
  return text;
}

// What the run left in the source directory, read after the derived names
// were worked out again.
AssemblyOutcome outcomeOf(WorkflowContext& context, int status, const std::string& listPath) {
  AssemblyOutcome outcome;
  outcome.status = status;
  outcome.ownAssembler =
      isOwnAssembler(context.strings().field(profileEntry(context.selectedProfile()), profile::kAssemblerProgram));
  // Only a list this run wrote counts: without redirection it may be an old one.
  if (!listPath.empty() && redirectsOutput(context.strings().field(program::entry::kWorkingCopy, 11)))
    outcome.warnings = listedWarningCount(wholeFile(context, listPath));
  outcome.objectName = context.strings().field(program::entry::kObject, 2);
  outcome.objectWritten =
      !outcome.objectName.empty() &&
      files::lookUpFile(context.files, files::ScanKind::Files, sourceDirectory(context) + outcome.objectName);
  return outcome;
}

// The list file of this run, when there is one to look at.
std::string existingListPath(WorkflowContext& context) {
  const std::string& name = context.strings().field(program::entry::kList, 2);
  if (name.empty()) return {};
  const std::string path = sourceDirectory(context) + name;
  return files::lookUpFile(context.files, files::ScanKind::Files, path) ? path : std::string();
}

// The outcome of a good run stays on the status line for a few seconds.
void showGoodOutcome(WorkflowContext& context, const std::string& message, bool listShown) {
  if (!isOn(context, program::setting::kStatusLineShown)) return;
  context.terminal.showHeldStatus(message, ui::StatusMode::Notice, listShown ? 0.0 : kOutcomeSeconds);
}

}  // namespace

std::string listCopyName(std::string_view listName) {
  std::string copy(listName);
  if (!copy.empty()) copy.back() = 'L';
  return copy;
}

CommandList assembleCommands(WorkflowContext& context) {
  const std::string& currentDrive = context.files.currentDrive;
  const DirectoryCommands change = commandsFor(sourceDirectory(context), currentDrive);
  buildWorkingCopy(context, context.selectedProfile());
  // A reference, not a copy: if the paths command below changes the field, assembleCommandLine
  // picks up the new value. That is why the command line is built last, after the working copy and
  // this check.
  std::string& assemblerPath = context.strings().field(program::entry::kWorkingCopy, 2);
  if (files::directoryOrHome(context.files, assemblerPath) != assemblerPath)
    files::runPathsCommand(kAssemblerPathItem, context.tk(), context.settings(), context.strings(),
                           context.files, context.tree);
  CommandList list;
  list.driveCommand = change.drive;
  list.directoryCommand = change.directory;
  list.command = assembleCommandLine(context.strings());
  // Without a change of drive there is nothing to go back to, so the command stays empty.
  list.driveBack = change.drive.empty() ? std::string() : currentDrive;
  list.directoryBack = directoryBackHome(context.home());
  if (isOn(context, program::setting::kListToScreen))
    list.fileToShow = sourceDirectory(context) + context.strings().field(program::entry::kList, 2);
  return list;
}

// Returns true only when the list was typed on the terminal, which the caller turns into a pause.
// The conversion runs first and leaves the upper-case text under the same name, so TYPE shows the
// converted list.
bool postProcessListFile(WorkflowContext& context) {
  const bool upper = isOn(context, program::setting::kUpperCaseList);
  const bool show = isOn(context, program::setting::kListToScreen);
  const std::string& listName = context.strings().field(program::entry::kList, 2);
  if ((!upper && !show) || listName.empty()) return false;
  const std::string listPath = sourceDirectory(context) + listName;
  if (!files::lookUpFile(context.files, files::ScanKind::Files, listPath)) return false;
  if (upper)
    convertToUpperCase(context, listPath, sourceDirectory(context) + listCopyName(listName),
                       sourceDirectory(context) + std::string(kTemporaryListName));
  if (show) context.commands.run("TYPE " + listPath);
  return show;
}

std::string assemblyErrorMessage(int status, std::string_view listPath) {
  AssemblyOutcome outcome;
  outcome.status = status;
  outcome.ownAssembler = true;
  return assemblyFailureMessage(outcome, listPath);
}

void assembleCurrentSourceFiles(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  context.run.pauseFlag = 0;
  // Closed and saved over the choice of sources too (in lite mode as well:
  // %LM and %NM decide the mode only when the working copy is built, and a
  // hand-off that fails comes back here).
  context.terminal.port.close();
  ui::SaveScreen(tk);

  std::optional<int> assemblerStatus;
  bool listShown = false;
  if (sourcesReady(context)) {
    CommandList list = assembleCommands(context);
    if (context.liteMode) {
      list.driveBack = context.files.currentDrive;
      handOff(context, list, context.run.pauseFlag);
    } else {
      const LentTerminal lent(context, {15, 0});
      const std::vector<int> statuses = runOnLentTerminal(
          context,
          {list.driveCommand, list.directoryCommand, list.command, list.driveBack, list.directoryBack},
          [&] {
            // A list that scrolls by and is gone is no use: it waits for a key.
            listShown = postProcessListFile(context);
            if (listShown) context.run.pauseFlag = -1;
          },
          kAssemblePausePrompt);
      assemblerStatus = statuses[kAssemblerLine];
    }
  }

  ui::RestoreSaved(tk);
  tk.console.setWindow(context.terminal.state.window.top, context.terminal.state.window.bottom);
  reopenSerialPort(context);
  context.terminal.port.carrierWatch(0);
  resetLiteMode(context);
  updateDerivedNames(context);
  if (assemblerStatus) {
    const std::string listPath = existingListPath(context);
    const AssemblyOutcome outcome = outcomeOf(context, *assemblerStatus, listPath);
    if (outcome.status != 0) {
      ui::keyWait(tk, assemblyFailureMessage(outcome, listPath), ui::StatusMode::ErrorAlways);
      return;
    }
    showGoodOutcome(context, assemblySuccessMessage(outcome), listShown);
  }
  if (isOn(context, program::setting::kAutoUpload)) terminal::uploadCurrentOutputFile(context.terminal);
}

}  // namespace workflow
