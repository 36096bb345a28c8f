// File Upload Options: the upload options of entry 48 edited in a box, with
// the go command word (field 5) and whether it follows every upload
// (setting 146, shown Y or N).
#include <array>
#include <string>

#include "platform/keyboard.h"
#include "terminal/upload.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

constexpr int kValueColumn = 30;
constexpr int kFillCharacter = 176;
constexpr char kEscape = platform::key::kEscape;
// GETFIELD answers Up and Down by their scan codes alone.
constexpr char kUp = platform::key::kUp, kDown = platform::key::kDown;

enum class Stored { Digits, Text, YesNo };
struct OptionField {
  int row;
  int length;
  const char* inputClass;
  Stored stored;
  const char* label;
};
// Fields 1 to 5 are those of entry 48; the last one is setting 146.
constexpr std::array<OptionField, 6> kFields = {{
    {5, 3, "I", Stored::Digits, "     Between Characters:"},
    {6, 3, "I", Stored::Digits, "          Between Lines:"},
    {10, 12, "x", Stored::Text, "       Prompt Character:"},
    {11, 12, "x", Stored::Text, "         Upload Command:"},
    {12, 12, "x", Stored::Text, "             Go Command:"},
    {13, 1, "YN", Stored::YesNo, "        Go After Upload:"},
}};
constexpr int kFieldCount = static_cast<int>(kFields.size());
constexpr int kLeave = 0;
constexpr int kBoxBottom = 14;

const OptionField& fieldAt(int field) { return kFields[static_cast<std::size_t>(field - 1)]; }

std::string stored(TerminalContext& ctx, int field) {
  if (fieldAt(field).stored == Stored::YesNo)
    return ctx.settings[program::setting::kGoAfterUpload] == 1 ? "Y" : "N";
  return ctx.strings.field(program::entry::kUploadOptions, field);
}

// "5" becomes "005"; Y or y turns the setting on, anything else off.
void store(TerminalContext& ctx, int field, const std::string& text) {
  switch (fieldAt(field).stored) {
    case Stored::Digits:
      ctx.strings.field(program::entry::kUploadOptions, field) = ("000" + text).substr(text.size());
      break;
    case Stored::Text:
      ctx.strings.field(program::entry::kUploadOptions, field) = text;
      break;
    case Stored::YesNo:
      ctx.settings[program::setting::kGoAfterUpload] = text == "Y" || text == "y" ? 1 : 0;
      break;
  }
}

// Delays and Y/N as stored; texts padded to 12, or 12 bullets (07h) when
// empty.
std::string shown(TerminalContext& ctx, int field) {
  const std::string value = stored(ctx, field);
  if (fieldAt(field).stored != Stored::Text) return value;
  if (value.empty()) return std::string(12, '\x07');
  std::string text = value.substr(0, 12);
  text.resize(12, ' ');
  return text;
}

void showValue(TerminalContext& ctx, int field) {
  const ui::NamedColours& c = ctx.tk.colours;
  ui::FastPrint(ctx.tk, shown(ctx, field), fieldAt(field).row, kValueColumn, ui::on(c.black, c.white));
}

// The field the ending key moves to, or kLeave.
int nextField(int field, const std::string& exitKey) {
  if (const std::size_t colon = exitKey.find(':'); colon != std::string::npos) {
    const int row = std::stoi(exitKey.substr(0, colon));
    const int col = std::stoi(exitKey.substr(colon + 1));
    if (col >= kValueColumn && col <= kValueColumn + 11)
      for (std::size_t k = 0; k < kFields.size(); ++k)
        if (kFields[k].row == row) return static_cast<int>(k) + 1;
    return kLeave;
  }
  if (exitKey == std::string(1, kEscape)) return kLeave;
  if (exitKey == std::string(1, kUp)) return field == 1 ? kFieldCount : field - 1;
  if (exitKey == std::string(1, kDown)) return field == kFieldCount ? 1 : field + 1;
  return field == kFieldCount ? kLeave : field + 1;
}

void drawDialog(TerminalContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  const ui::NamedColours& c = tk.colours;
  ui::HighlightBarTitle(tk, " File ", " File Upload Options ");
  ui::FastPrint(tk, " File ", 1, 3, ui::on(c.yellow, c.red));
  const int box = ui::on(c.blue, c.white), heading = ui::on(c.brightWhite, c.black);
  ui::DrawBox(tk, "", 0, 2, 3, kBoxBottom, 42, box, ui::Frame::Single, ui::kShadow);
  ui::FastPrint(tk, "        Delays in 1/100 sec...        ", 3, 4, heading);
  ui::FastPrint(tk, "        Target Upload Options...      ", 8, 4, heading);
  for (int field = 1; field <= kFieldCount; ++field) {
    ui::FastPrint(tk, fieldAt(field).label, fieldAt(field).row, 4, box);
    showValue(ctx, field);
  }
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
    const OptionField& f = fieldAt(field);
    const auto [result, exitKey] = ui::GETFIELD(tk,
                                                {.row = f.row,
                                                 .col = kValueColumn,
                                                 .maxLen = f.length,
                                                 .inputClass = f.inputClass,
                                                 .fillChar = kFillCharacter,
                                                 .editAttr = editAttr,
                                                 .doneAttr = editAttr,
                                                 .mouseFlag = tk.mouseFlag},
                                                stored(ctx, field));
    store(ctx, field, result);  // whatever key ended the edit
    showValue(ctx, field);
    field = nextField(field, exitKey);
  }
  ui::RestoreSaved(tk);
  ui::RestoreSaved(tk);
}

}  // namespace terminal
