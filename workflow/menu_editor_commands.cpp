#include "menu_editor_commands.h"

#include <string>
#include <vector>

#include "files/help_viewer.h"
#include "menu_editor_choice.h"
#include "menu_editor_fields.h"
#include "menu_editor_layout.h"
#include "menu_editor_move.h"
#include "ui/primitives.h"
#include "ui/side_menu.h"
#include "workflow/profile_select.h"

namespace workflow {

namespace {

// Field 1 is the title. A title of blanks counts as present here, whereas firstFreePosition offers
// such a position for a new record.
bool titled(const MenuEditor& editor, int position) { return !editor.fieldAt(position, 1).empty(); }

int following(int position) { return position == kEditorPositions ? 1 : position + 1; }
int preceding(int position) { return position == 1 ? kEditorPositions : position - 1; }

// Edits the record shown and moves on as PgUp or PgDn asked.
void editShownRecord(MenuEditor& editor, std::string_view banner) {
  showBanner(editor, banner);
  const RecordExit exit = editRecord(editor);
  // Done leaves the position alone. The record has already passed its checks and been finished
  // when editRecord returns.
  if (exit == RecordExit::Previous) editor.position = previousTitled(editor, editor.position);
  if (exit == RecordExit::Next) editor.position = nextTitled(editor, editor.position);
  showBoxTitle(editor);
  showBrowsingHint(editor);
}

void newRecord(MenuEditor& editor) {
  const std::optional<int> free = firstFreePosition(editor);
  if (!free) {
    editor.context.terminal.showStatus(editor.mode.fullMessage, ui::StatusMode::Row25ErrorAlways);
    editor.position = 1;
    return;
  }
  editor.position = *free;
  makeNewRecord(editor.context.strings(), editor.entry());
  // Must be set before editing starts: finishRecord reads the flag to offer a new profile as
  // current assembler, then clears it.
  editor.newRecord = true;
  showRecord(editor);
  editShownRecord(editor, kNewRecordBanner);
}

void deleteRecord(MenuEditor& editor) {
  // Clearing comes before the move because field() works on the position shown. One field past the
  // edited ones is cleared too.
  for (int f = 1; f <= editor.mode.fieldCount + 1; ++f) editor.field(f).clear();
  editor.position = nextTitled(editor, editor.position);
  // The next remaining profile takes over; the deleted one's file stays.
  if (editor.mode.profiles) selectProfile(editor.context, editor.position);
}

}  // namespace

int nextTitled(const MenuEditor& editor, int from) {
  // The start position itself is tried last. With titles at 3 and 7, a search from 7 runs through
  // 8 to 18, then 1 to 3, and gives 3.
  for (int q = following(from), step = 0; step < kEditorPositions; q = following(q), ++step)
    if (titled(editor, q)) return q;
  return from;
}

int previousTitled(const MenuEditor& editor, int from) {
  for (int q = preceding(from), step = 0; step < kEditorPositions; q = preceding(q), ++step)
    if (titled(editor, q)) return q;
  return 1;
}

std::optional<int> firstFreePosition(const MenuEditor& editor) {
  for (int q = 1; q <= kEditorPositions; ++q) {
    // The empty test comes first, since front() needs at least one character.
    const std::string& title = editor.fieldAt(q, 1);
    if (title.empty() || title.front() == ' ') return q;
  }
  return std::nullopt;
}

std::optional<EditorCommand> chooseCommand(MenuEditor& editor) {
  ui::Toolkit& tk = editor.context.tk();
  const ui::NamedColours& c = tk.colours;
  std::vector<std::string> labels;
  std::vector<int> hotPositions;
  for (const CommandButton& button : kCommandButtons) {
    labels.emplace_back(button.label);
    hotPositions.push_back(button.hotPosition);
  }
  // Black buttons on cyan with red hot letters; the current one bright
  // white. A monochrome screen has no red, so its hot letters are bright.
  const int buttonAttr = ui::on(c.black, c.cyan);
  const int hotAttr = ui::on(tk.colour ? c.red : c.brightWhite, c.cyan);
  const int choice = ui::SIDEMENU(tk,
                                  {.top = 1,
                                   .left = 1,
                                   .bottom = kEditorBoxBottom,
                                   .right = kCommandBoxRight,
                                   .boxAttr = editorColours(tk).box,
                                   .buttonAttr = buttonAttr,
                                   .highlightColour = c.brightWhite,
                                   .hotAttr = hotAttr,
                                   .mouseFlag = tk.mouseFlag,
                                   .start = editor.lastButton},
                                  labels, hotPositions);
  if (choice < 1 || choice > static_cast<int>(kCommandButtons.size())) return std::nullopt;
  editor.lastButton = choice;
  return static_cast<EditorCommand>(choice);
}

void runCommand(MenuEditor& editor, EditorCommand command) {
  WorkflowContext& context = editor.context;
  switch (command) {
    case EditorCommand::Next:
      editor.position = nextTitled(editor, editor.position);
      break;
    case EditorCommand::Previous:
      editor.position = previousTitled(editor, editor.position);
      break;
    case EditorCommand::Edit:
      editShownRecord(editor, kEditingBanner);
      break;
    case EditorCommand::New:
      newRecord(editor);
      break;
    case EditorCommand::Delete:
      deleteRecord(editor);
      break;
    case EditorCommand::Save:
      context.saveConfiguration();
      break;
    case EditorCommand::Move:
      moveRecord(editor);
      break;
    case EditorCommand::Select:
      ui::FastPrint(context.tk(), std::string(80, ' '), kEditorMessageRow, 1,
                    editorColours(context.tk()).preview);
      fileOrPathChoice(editor, ChoiceForm::Ask);
      showBrowsingHint(editor);
      break;
    case EditorCommand::Help:
      files::showHelp(context.tk(), context.files);
      break;
    case EditorCommand::Exit:
      break;
  }
}

}  // namespace workflow
