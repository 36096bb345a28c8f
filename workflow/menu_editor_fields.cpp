#include "menu_editor_fields.h"

#include <algorithm>

#include "files/help_viewer.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "menu_editor_checks.h"
#include "menu_editor_choice.h"
#include "menu_editor_keys.h"
#include "menu_editor_layout.h"
#include "workflow/profile_select.h"

namespace workflow {

namespace {

// What the user typed as it can be stored: the stored files cannot carry
// a double quote, so it becomes an apostrophe here, where the user sees it.
std::string storable(std::string text) {
  std::replace(text.begin(), text.end(), '"', '\'');
  return text;
}

// Edits field i and stores it; answers the exit key.
std::string editField(MenuEditor& editor, int i) {
  ui::Toolkit& tk = editor.context.tk();
  const EditorField& f = editor.mode.field(i);
  const EditorColours colours = editorColours(tk);
  std::string& value = editor.field(i);
  const auto [result, exitKey] = ui::GETFIELD(tk,
                                              {.row = editor.mode.rowOf(i),
                                               .col = editor.mode.valueColumn,
                                               .maxLen = f.length,
                                               .inputClass = f.upperCase ? "X" : "x",
                                               .fillChar = kFieldFill,
                                               .editAttr = colours.edit,
                                               .doneAttr = colours.value,
                                               .startInInsert = !f.overwrite,
                                               .insertCursor = kInsertCursor,
                                               .overwriteCursor = kOverwriteCursor,
                                               .mouseFlag = tk.mouseFlag},
                                              value);
  // GETFIELD sees at most the field's length: a longer value (from a file
  // written elsewhere) is kept whole unless the user changed it.
  if (result != value.substr(0, static_cast<std::size_t>(f.length))) value = storable(result);
  if (f.path) value = withTrailingBackslash(value);
  showValue(editor, i);
  showPreview(editor);
  return exitKey;
}

// The field whose row was clicked inside the record box, 0 for none.
int fieldAt(const MenuEditor& editor, int row, int col) {
  if (col < kRecordBoxLeft) return 0;
  for (int f = 1; f <= editor.mode.fieldCount; ++f)
    if (editor.mode.rowOf(f) == row) return f;
  return 0;
}

// The key a GETFIELD ending stands for; 0 for one that only moved to
// another field (a click on it) or did nothing.
char keyOf(MenuEditor& editor, const std::string& exitKey, int& field) {
  if (const auto cell = clickCell(exitKey)) {
    if (cell->row == kEditorMessageRow) return hotKeyAt(cell->col).value_or(0);
    if (const int clicked = fieldAt(editor, cell->row, cell->col); clicked > 0) field = clicked;
    return 0;
  }
  if (exitKey.size() == 1) return exitKey[0];
  // Alt held: the editor has no menu bar to open, so the chord's letter
  // is let through as typed text.
  editor.context.tk().pc.keyboard().clearAltFlag();
  return 0;
}

void toggleDesignator(MenuEditor& editor, char key) {
  std::string& text = editor.field(editor.mode.parameterField);
  text = key == edit_key::kF5 ? toggledRunMode(text) : toggledPause(text);
  showValue(editor, editor.mode.parameterField);
  showPreview(editor);
}

void clearRecord(MenuEditor& editor) {
  for (int f = 1; f <= program::StringTable::kFields; ++f) editor.field(f).clear();
  showRecord(editor);
}

}  // namespace

RecordExit editRecord(MenuEditor& editor) {
  ui::Toolkit& tk = editor.context.tk();
  const int last = editor.mode.fieldCount;
  const bool profiles = editor.mode.profiles;
  showHotKeyLine(tk, kEditorMessageRow);
  int i = 1;
  for (;;) {
    const std::string exitKey = editField(editor, i);
    const char key = keyOf(editor, exitKey, i);
    // The record is checked where editing would leave it.
    RecordExit exit = RecordExit::Done;
    switch (key) {
      case edit_key::kEnter:
        if (profiles && i == profile::kOrder) editExtensions(editor);
        if (i < last) {
          ++i;
          continue;
        }
        break;
      case edit_key::kDown:
        if (profiles && i == profile::kOrder) editExtensions(editor);
        i = i == last ? 1 : i + 1;
        continue;
      case edit_key::kUp:
        i = i == 1 ? last : i - 1;
        continue;
      case edit_key::kEscape:
        break;
      case edit_key::kPgUp:
        exit = RecordExit::Previous;
        break;
      case edit_key::kPgDn:
        exit = RecordExit::Next;
        break;
      case edit_key::kF1:
        files::showHelp(tk, editor.context.files);
        continue;
      case edit_key::kF2:
        fileOrPathChoice(editor, ChoiceForm::ProgramFile);
        continue;
      case edit_key::kF3:
        fileOrPathChoice(editor, ChoiceForm::Path);
        continue;
      case edit_key::kF4:
        clearRecord(editor);
        i = 1;
        continue;
      case edit_key::kF5:
      case edit_key::kF6:
        toggleDesignator(editor, key);
        continue;
      default:
        continue;
    }
    if (const int failing = checkRecord(editor); failing != 0) {
      i = failing;
      continue;
    }
    finishRecord(editor);
    return exit;
  }
}

void finishRecord(MenuEditor& editor) {
  WorkflowContext& context = editor.context;
  if (editor.mode.profiles) {
    if (editor.newRecord && !editor.field(profile::kTitle).empty()) {
      ui::MessageLines lines{};
      lines[1] = "Set \"" + editor.field(profile::kTitle) + "\" as";
      lines[2] = "CURRENT ASSEMBLER ?";
      std::string buttons = "  <YES>    <NO>  ";
      int choice = 1;
      ui::ChoiceBox(context.tk(), 12, 47, ui::ChoiceBoxType::AtCornerAlternative, lines, 2, buttons, choice);
      if (choice == 1) selectProfile(context, editor.position);
    }
    const std::string& sourcePath =
        context.strings().field(context.settings()[program::setting::kSelectedProfile], profile::kSourcePath);
    if (!sourcePath.empty()) context.strings().field(program::entry::kSource, 1) = sourcePath;
  }
  editor.newRecord = false;
  editor.orderWarned = false;
}

}  // namespace workflow
