// The "Enter File Extensions" box of a profile: three 3-letter fields for
// the object, list and output extensions kept in field 11 (".OBJ" at
// positions 2-5, ".LST" at 6-9, ".HEX" at 10-13), then the question
// whether the assembler's screen output goes into the list file (position
// 1, "R" for yes).
#include <array>

#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "menu_editor_fields.h"
#include "menu_editor_keys.h"
#include "menu_editor_layout.h"

namespace workflow {

namespace {

constexpr int kTop = 12;
constexpr int kLeft = 47;
constexpr int kBottom = 17;
constexpr int kRight = 74;
constexpr int kFieldRow = 16;
constexpr int kExtensionLength = 3;
constexpr std::size_t kShortestExtensionField = 35;

struct ExtensionField {
  int column;
  std::size_t dot;  // where its "." stands in field 11, from 0
};
constexpr std::array<ExtensionField, 3> kExtensionFields = {{{49, 1}, {59, 5}, {67, 9}}};

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// The extension's letters as its box field shows them, without the dot.
std::string letters(const std::string& extensions, const ExtensionField& field) {
  return trimmed(extensions.substr(field.dot + 1, kExtensionLength));
}

void drawBox(ui::Toolkit& tk) {
  const ui::NamedColours& c = tk.colours;
  const int boxAttr = ui::on(c.black, c.cyan);
  ui::DrawBox(tk, "", 0, kTop, kLeft, kBottom, kRight, boxAttr, ui::Frame::Single, ui::kShadow);
  ui::FastPrint(tk, " Enter File Extensions  ", kTop + 1, kLeft + 2, ui::on(c.brightWhite, c.black));
  ui::FastPrint(tk, "\xC6" + std::string(kRight - kLeft - 1, '\xCD') + "\xB5", kTop + 2, kLeft, boxAttr);
  ui::FastPrint(tk, "OBJECT:   LIST:   OUTPUT:", kTop + 3, kLeft + 2, boxAttr);
}

// The box field under a click, or `current` when the click missed them.
std::size_t clickedField(const ClickCell& cell, std::size_t current) {
  for (std::size_t k = 0; k < kExtensionFields.size(); ++k) {
    const int col = kExtensionFields[k].column;
    if (cell.row == kFieldRow && cell.col >= col && cell.col < col + kExtensionLength) return k;
  }
  return current;
}

}  // namespace

void editExtensions(MenuEditor& editor) {
  ui::Toolkit& tk = editor.context.tk();
  const EditorColours colours = editorColours(tk);
  const int doneAttr = ui::on(tk.colours.brightWhite, tk.colours.cyan);
  ui::SaveScreen(tk);
  drawBox(tk);
  std::string& extensions = editor.field(profile::kExtensions);
  if (extensions.size() < kShortestExtensionField) extensions = kDefaultExtensionField;
  editor.context.terminal.showStatus("Use Up/Down ARROW Keys and ENTER", ui::StatusMode::Row25HintAlways);
  for (const ExtensionField& field : kExtensionFields)
    ui::FastPrint(tk, letters(extensions, field), kFieldRow, field.column, doneAttr);

  std::size_t k = 0;
  for (bool inBox = true; inBox;) {
    const ExtensionField& field = kExtensionFields[k];
    auto [result, exitKey] = ui::GETFIELD(tk,
                                          {.row = kFieldRow,
                                           .col = field.column,
                                           .maxLen = kExtensionLength,
                                           .inputClass = "X",
                                           .fillChar = kFieldFill,
                                           .editAttr = colours.edit,
                                           .doneAttr = doneAttr,
                                           .insertCursor = kInsertCursor,
                                           .overwriteCursor = kOverwriteCursor,
                                           .mouseFlag = tk.mouseFlag},
                                          letters(extensions, field));
    result.resize(kExtensionLength, ' ');
    extensions.replace(field.dot, kExtensionLength + 1, "." + result);
    if (const auto cell = clickCell(exitKey)) {
      k = clickedField(*cell, k);
    } else if (exitKey.empty()) {
      tk.pc.keyboard().clearAltFlag();
    } else if (exitKey[0] == edit_key::kEnter || exitKey[0] == edit_key::kDown) {
      inBox = k + 1 < kExtensionFields.size();
      if (inBox) ++k;
    } else if (exitKey[0] == edit_key::kUp) {
      if (k > 0) --k;
    } else if (exitKey[0] == edit_key::kEscape) {
      inBox = false;
    }
  }

  ui::MessageLines lines{};
  lines[1] = "REDIRECT SCREEN OUTPUT";
  lines[2] = "TO LIST FILE ?";
  std::string buttons = "  <YES>    <NO>  ";
  const std::string object = letters(extensions, kExtensionFields[0]);
  int choice = object == "S19" ? 1 : 2;
  ui::ChoiceBox(tk, kTop, kLeft, ui::ChoiceBoxType::AtCornerAlternativeKept, lines, 2, buttons, choice);
  extensions[0] = choice == 1 ? 'R' : ' ';
  ui::RestoreSaved(tk);
}

}  // namespace workflow
