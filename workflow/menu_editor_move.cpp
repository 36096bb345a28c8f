#include "menu_editor_move.h"

#include <array>
#include <vector>

#include "ui/popup_menu.h"
#include "ui/primitives.h"
#include "workflow/profile_file.h"
#include "workflow/profile_select.h"

namespace workflow {

namespace {

constexpr int kListTop = 2;
constexpr int kListLeft = 12;
constexpr int kListWidth = 50;
constexpr std::size_t kTitleWidth = 24;

using Record = std::array<std::string, program::StringTable::kFields + 1>;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Returns a copy, not references, since shiftRecords overwrites the table while it still needs the
// first record. Fields count from 1, so slot 0 stays empty.
Record recordAt(const MenuEditor& editor, int position) {
  Record record;
  for (int f = 1; f <= program::StringTable::kFields; ++f) record[f] = editor.fieldAt(position, f);
  return record;
}

void putRecord(MenuEditor& editor, int position, const Record& record) {
  for (int f = 1; f <= program::StringTable::kFields; ++f) editor.fieldAt(position, f) = record[f];
}

// The list of the 18 positions; the chosen one, 0 after Esc.
int pickPosition(MenuEditor& editor, int start, int highlightAttr) {
  ui::Toolkit& tk = editor.context.tk();
  const ui::NamedColours& c = tk.colours;
  std::vector<std::string> items;
  for (int q = 1; q <= kEditorPositions; ++q) items.push_back(moveListItem(editor, q));
  std::string title(kMoveListTitle);
  int choice = 0;
  ui::POPUPMNU(tk, title, kListTop, kListLeft, kEditorPositions, kListWidth, items, ui::on(c.blue, c.white),
               highlightAttr, ui::on(c.brightWhite, c.black), ui::kShadow, tk.mouseFlag, choice, start);
  return choice;
}

void moveFile(MenuEditor& editor, int from, int to) {
  const std::string& home = editor.context.home();
  moveProfileFile(editor.context, profileFileName(home, from), profileFileName(home, to));
}

}  // namespace

std::string moveListItem(const MenuEditor& editor, int position) {
  // Cut, then padded, so the program column lines up whatever the title's length.
  std::string title = editor.fieldAt(position, 1).substr(0, kTitleWidth);
  title.resize(kTitleWidth, ' ');
  std::string program;
  if (editor.mode.profiles) {
    program = editor.fieldAt(position, profile::kAssemblerProgram);
  } else {
    program = editor.fieldAt(position, utility::kProgram);
    const std::string& extension = editor.fieldAt(position, utility::kExtension);
    if (!extension.empty()) program += "." + extension;
  }
  return twoDigits(position) + " " + "  " + title + "  " + program;
}

void shiftRecords(MenuEditor& editor, int a, int b) {
  if (a == b) return;
  const bool files = editor.mode.profiles;
  const Record moved = recordAt(editor, a);
  if (files) moveFile(editor, a, kMoveTemporaryProfile);
  // Each record steps towards a's old place; its file follows it there.
  const int step = b < a ? -1 : 1;
  // From 2 to 5: 2 takes 3, 3 takes 4, 4 takes 5, then the saved record goes to 5. From 5 to 2 the
  // step is -1 and the copies run downwards. Each target has been parked or passed on before it is
  // overwritten.
  for (int q = a; q != b; q += step) {
    putRecord(editor, q, recordAt(editor, q + step));
    if (files) moveFile(editor, q + step, q);
  }
  putRecord(editor, b, moved);
  if (files) moveFile(editor, kMoveTemporaryProfile, b);
}

void moveRecord(MenuEditor& editor) {
  WorkflowContext& context = editor.context;
  const ui::NamedColours& c = context.tk().colours;
  context.terminal.showStatus("Choose Item to move", ui::StatusMode::Row25ErrorAlways);
  const int a = pickPosition(editor, editor.position, ui::on(c.yellow, c.red));
  if (a == 0) return;
  context.terminal.showStatus("Choose Destination Position", ui::StatusMode::Row25ErrorAlways);
  // The destination list stands out from the first by its green highlight.
  const int b = pickPosition(editor, a, ui::on(c.brightWhite, c.green));
  if (b == 0) return;
  editor.position = b;
  if (editor.mode.profiles) {
    // The title is still at a, because the records shift only at the end.
    context.terminal.showStatus("Moving CPU: " + editor.fieldAt(a, 1) + " from position  " +
                                    std::to_string(a) + " to position  " + std::to_string(b),
                                ui::StatusMode::Row25ErrorAlways);
    // The moved profile becomes the selected one: the context in the
    // tables, not yet saved, goes into its own file first.
    if (const int selected = context.selectedProfile(); selected >= 1 && selected <= program::kProfileCount)
      saveProfileFile(context, selected);
    // Must come before the shift, which gives number a to a neighbour's file.
    loadProfileFile(context, a);
    // Names position b already, though the record arrives there only with the shift below.
    markSelected(context, b);
  }
  // With a equal to b this does nothing, but the profile has still been loaded and selected.
  shiftRecords(editor, a, b);
}

}  // namespace workflow
