// File Upload Options: the four upload options of entry 48 edited in a box.
#include <array>
#include <string>

#include "platform/keyboard.h"
#include "terminal/upload.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

// The values fill columns 30 to 41, twelve characters at most, which ends them one column short of
// the box's right edge at 42.
constexpr int kValueColumn = 30;
constexpr int kFillCharacter = 176;
constexpr int kSingleFrame = 2;
constexpr char kEscape = platform::key::kEscape;
// GETFIELD answers Up and Down by their scan codes alone.
constexpr char kUp = platform::key::kUp, kDown = platform::key::kDown;

// One editable value. Its place in kFields plus one is its field number in the upload entry, the
// same number planFor in upload.cpp reads it by, so the rows may move on screen but not in the
// table.
struct OptionField {
  int row;
  int length;
  const char* inputClass;
  bool digits;  // stored as three digits
};
constexpr std::array<OptionField, 4> kFields = {{
    {5, 3, "I", true},     // delay between characters
    {6, 3, "I", true},     // delay between lines
    {10, 12, "x", false},  // prompt character
    {11, 12, "x", false},  // upload command
}};
// Field numbers start at 1, which leaves 0 free to end the loop in fileUploadOptions.
constexpr int kLeave = 0;

// Returns a reference into the string table, so assigning to it changes the option itself at once;
// there is no copy to discard on Esc.
std::string& stored(TerminalContext& ctx, int field) {
  return ctx.strings.field(program::entry::kUploadOptions, field);
}

// Delays as stored; texts padded to 12, or 12 bullets (07h) when empty.
std::string shown(TerminalContext& ctx, int field) {
  const std::string& value = stored(ctx, field);
  if (kFields[static_cast<std::size_t>(field - 1)].digits) return value;
  if (value.empty()) return std::string(12, '\x07');
  // Cutting and padding to exactly 12 makes each print cover the whole field, so nothing of a
  // longer earlier text stays behind it.
  std::string text = value.substr(0, 12);
  text.resize(12, ' ');
  return text;
}

void showValue(TerminalContext& ctx, int field) {
  const ui::NamedColours& c = ctx.tk.colours;
  ui::FastPrint(ctx.tk, shown(ctx, field), kFields[static_cast<std::size_t>(field - 1)].row, kValueColumn,
                ui::on(c.black, c.white));
}

// The field the ending key moves to, or kLeave.
int nextField(int field, const std::string& exitKey) {
  // A key text with a colon is a screen position, row:column. "10:35" is row 10, column 35, and so
  // gives field 3; a position outside the values, such as row 7, leaves the dialog.
  if (const std::size_t colon = exitKey.find(':'); colon != std::string::npos) {
    const int row = std::stoi(exitKey.substr(0, colon));
    const int col = std::stoi(exitKey.substr(colon + 1));
    if (col >= kValueColumn && col <= kValueColumn + 11)
      for (std::size_t k = 0; k < kFields.size(); ++k)
        if (kFields[k].row == row) return static_cast<int>(k) + 1;
    return kLeave;
  }
  if (exitKey == std::string(1, kEscape)) return kLeave;
  if (exitKey == std::string(1, kUp)) return field == 1 ? 4 : field - 1;
  if (exitKey == std::string(1, kDown)) return field == 4 ? 1 : field + 1;
  // Keys not handled above, Enter among them, step forward and leave after the last field, while
  // Up and Down wrap round between 1 and 4.
  return field == 4 ? kLeave : field + 1;
}

void drawDialog(TerminalContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  const ui::NamedColours& c = tk.colours;
  ui::HighlightBarTitle(tk, " File ", " File Upload Options ");
  ui::FastPrint(tk, " File ", 1, 3, ui::on(c.yellow, c.red));
  const int box = ui::on(c.blue, c.white), heading = ui::on(c.brightWhite, c.black);
  ui::DrawBox(tk, "", 0, 2, 3, 12, 42, box, kSingleFrame, ui::kShadow);
  ui::FastPrint(tk, "        Delays in 1/100 sec...        ", 3, 4, heading);
  ui::FastPrint(tk, "        Target Upload Options...      ", 8, 4, heading);
  ui::FastPrint(tk, "     Between Characters:", 5, 4, box);
  ui::FastPrint(tk, "          Between Lines:", 6, 4, box);
  ui::FastPrint(tk, "       Prompt Character:", 10, 4, box);
  ui::FastPrint(tk, "         Upload Command:", 11, 4, box);
  for (int field = 1; field <= 4; ++field) showValue(ctx, field);
}

}  // namespace

void fileUploadOptions(TerminalContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  const ui::NamedColours& c = tk.colours;
  ui::SaveScreen(tk);
  ui::MouseHide(tk, tk.mouseFlag);
  ui::SaveBarLine(tk);
  drawDialog(ctx);
  ctx.showStatus("Use ARROW keys and ENTER, or ESC to exit.", ui::StatusMode::Hint);
  ui::MouseShow(tk, tk.mouseFlag);
  const int editAttr = ui::on(c.brightWhite, c.blue);
  for (int field = 1; field != kLeave;) {
    const OptionField& f = kFields[static_cast<std::size_t>(field - 1)];
    std::string result, exitKey;
    ui::GETFIELD(tk, f.row, kValueColumn, f.length, f.inputClass, kFillCharacter, editAttr, editAttr, 0, 7, 1,
                 tk.mouseFlag, stored(ctx, field), result, exitKey);
    // Stored whatever key ended the edit; "5" becomes "005".
    stored(ctx, field) = f.digits ? ("000" + result).substr(result.size()) : result;
    // Drawn again because the stored form can differ from the typed one (an emptied delay becomes
    // "000") and to replace the editing colours.
    showValue(ctx, field);
    field = nextField(field, exitKey);
  }
  // Two restores answer the two saves above, SaveScreen and SaveBarLine; the counts must stay
  // equal.
  ui::RestoreSaved(tk);
  ui::RestoreSaved(tk);
}

}  // namespace terminal
