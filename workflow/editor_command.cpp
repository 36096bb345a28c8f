#include "workflow/editor_command.h"

#include <array>
#include <optional>

#include "files/file_lookup.h"
#include "files/file_request.h"
#include "workflow/lent_terminal.h"
#include "terminal/name_box.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "workflow/hand_off.h"
#include "workflow/tool_run.h"
#include "workflow/working_copy.h"

namespace workflow {

namespace {

// Buttons count from 1 in the order of their text in chooseEditor, so these numbers must follow
// any change to that text.
constexpr int kFileButton = 1;
constexpr int kProgramButton = 2;
constexpr std::string_view kEditorNameBarMessage = "Enter Editor Name";
constexpr std::string_view kEditorNamePrompt = "Enter a program found on the PATH (nano, vi), ESC to cancel";
constexpr std::string_view kEditorNameHeading = "on the PATH";

// Where the editor runs and what it is given, by item.
struct EditTarget {
  int directoryEntry;  // entry whose field 1 is the working directory
  int fileEntry;       // entry and field of the file; 0: the argument
  int fileField;
  // Set for the list and object items: their names are read from the string table only after
  // buildWorkingCopy has run.
  bool rebuildWorkingCopy;
};
// Indexed by item - 1. The first item names no file and so keeps whatever argument the caller
// gave.
constexpr std::array<EditTarget, 5> kEditTargets = {{
    {program::entry::kSource, 0, 0, false},
    {program::entry::kSource, program::entry::kSource, 2, false},
    {program::entry::kSource, program::entry::kList, 2, true},
    {program::entry::kSource, program::entry::kObject, 3, true},
    {program::entry::kCapture, program::entry::kCapture, 2, false},
}};

// Returned by reference, so an assignment replaces the stored editor.
std::string& editorProgram(WorkflowContext& context) {
  return context.strings().field(program::entry::kEditor, 2);
}

// A program typed by name, found along the PATH as the command processor
// finds it (NANO, VI, EMACS.EXE), in its DOS form NAME.EXE; empty when none
// was typed or it is not there.
std::string namedEditor(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  ui::SaveScreen(tk);
  const terminal::NameAnswer answer = terminal::askName(
      context.terminal, {kEditorNameBarMessage, kEditorNamePrompt, kEditorNameHeading, std::string_view()});
  ui::RestoreSaved(tk);
  // Escape and an empty answer both mean no choice and give no message.
  if (answer.escaped || answer.name.empty()) return {};
  // A host program runs as NAME.EXE; a bare two-letter name (VI) would be a drive.
  const std::string program = answer.name.find('.') == std::string::npos ? answer.name + ".EXE" : answer.name;
  // The name is looked up without a directory in front; for "nano" the lookup and the returned
  // name are both "nano.EXE".
  if (files::lookUpFile(context.files, files::ScanKind::Files, program)) return program;
  const std::string message =
      "Couldn't find \"" + answer.name + "\" on the PATH.  Press ANY KEY to continue.";
  ui::keyWait(tk, message, ui::StatusMode::ErrorAlways);
  return {};
}

// The editor from a file on the drives or from a program on the PATH
// (where host editors live, outside the mapped drives): the path or name
// chosen, empty when the selector or the name box was left without one;
// nothing when the box itself was cancelled (CANCEL or Esc, which in
// this box must not mean its highlighted FILE).
std::optional<std::string> chooseEditor(WorkflowContext& context) {
  ui::MessageLines lines{};
  lines[1] = "Select the editor as a FILE on a drive";
  lines[2] = "or a PROGRAM found on the PATH...";
  std::string buttons = " <FILE>  <PROGRAM>  <CANCEL> ";
  int choice = kFileButton;
  bool escaped = false;
  ui::ChoiceBox(context.tk(), 0, 0, ui::ChoiceBoxType::Centred, lines, 2, buttons, choice, &escaped);
  if (escaped || (choice != kFileButton && choice != kProgramButton)) return std::nullopt;
  if (choice == kProgramButton) return namedEditor(context);
  return files::fileSelector(context.tk(), context.strings(), context.files, files::SelectorPurpose::Editor,
                             true);
}

void selectNewEditor(WorkflowContext& context) {
  ui::SaveScreen(context.tk());
  if (const std::optional<std::string> chosen = chooseEditor(context)) {
    if (!chosen->empty()) editorProgram(context) = *chosen;
    editorModeBox(context);
  }
  ui::RestoreSaved(context.tk());
}

}  // namespace

bool editorCheck(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  if (files::lookUpFile(context.files, files::ScanKind::Files, editorProgram(context))) return true;
  ui::MessageLines lines{};
  lines[1] = "The selected editor \"" + editorProgram(context) + "\"";
  lines[2] = "does not exist, or is in the wrong directory.";
  lines[3] = "To correct this, select a new editor.";
  std::string buttons = " <SELECT>        <CANCEL> ";
  int choice = 1;
  ui::ChoiceBox(tk, 0, 0, ui::ChoiceBoxType::Centred, lines, 3, buttons, choice);
  if (choice != 1) return false;
  ui::SaveScreen(tk);
  ui::HighlightBarTitle(tk, " File ", "");
  const std::optional<std::string> chosen = chooseEditor(context);
  if (chosen && !chosen->empty()) editorProgram(context) = *chosen;
  ui::RestoreSaved(tk);
  return chosen && !chosen->empty();
}

void editorModeBox(WorkflowContext& context) {
  ui::Toolkit& tk = context.tk();
  ui::HighlightBarTitle(tk, " Edit ", "Select Editor Mode");
  ui::MessageLines lines{};
  lines[1] = "Select run mode for editor:";
  lines[2] = "\"" + editorProgram(context) + "\"";
  std::string buttons = "<NORMAL>   <LITE>";
  int choice = 1;
  ui::ChoiceBox(tk, 2, 9, ui::ChoiceBoxType::AtCornerKept, lines, 2, buttons, choice);
  // Stored as 0 for normal and 1 for lite; editMenuAction compares with 1.
  context.settings()[program::setting::kEditorMode] = choice == 1 ? 0 : 1;
}

void editMenuAction(WorkflowContext& context, int item, std::string_view file) {
  ui::Toolkit& tk = context.tk();
  program::StringTable& strings = context.strings();
  context.run.pauseFlag = 0;
  std::string argument;
  if (!file.empty()) {
    item = 1;
    argument = " " + std::string(file);
  }
  if (item == kSelectEditorItem) {
    selectNewEditor(context);
    return;
  }
  if (item < 1 || item > static_cast<int>(kEditTargets.size())) return;
  const EditTarget& target = kEditTargets[static_cast<std::size_t>(item - 1)];
  if (target.rebuildWorkingCopy) buildWorkingCopy(context, context.selectedProfile());
  if (target.fileEntry != 0) argument = " " + strings.field(target.fileEntry, target.fileField);
  if (!editorCheck(context)) return;
  const std::string command = editorProgram(context) + argument;

  std::string directory = strings.field(target.directoryEntry, 1);
  if (directory.find(':') == std::string::npos) directory = context.home() + "\\";
  directory = files::directoryOrHome(context.files, directory);
  const std::string& currentDrive = context.files.currentDrive;
  DirectoryCommands change = commandsFor(directory, currentDrive);
  const bool otherDrive = !change.drive.empty();
  if (!otherDrive) change.drive = currentDrive;

  const CommandList list{
      change.drive, change.directory, command, currentDrive, directoryBackHome(context.home()), {}};
  if (context.settings()[program::setting::kEditorMode] == 1) {
    handOff(context, list, context.run.pauseFlag);
    return;
  }
  {
    const LentTerminal lent(context, {tk.colours.brightWhite, tk.colours.black});
    runOnLentTerminal(context, {list.driveCommand, list.directoryCommand, list.command,
                                otherDrive ? list.driveBack : std::string(), list.directoryBack});
  }
  resetLiteMode(context);
}

}  // namespace workflow
