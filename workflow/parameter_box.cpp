#include "parameter_box.h"

#include "profile_record.h"
#include "program/menu_sets.h"
#include "ui/centred_text.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace workflow {

namespace {
constexpr int kTop = 2;
constexpr int kLeft = 15;
constexpr int kBottom = 6;
constexpr int kRight = 57;
constexpr int kFillCharacter = 0xB0;
constexpr int kUnderlineCursor = 7;
constexpr int kBlockCursor = 1;
}  // namespace

std::string centredProgramName(std::string_view program, std::string_view extension) {
  // The dot is added even with no extension, so EDIT shows as "EDIT.".
  const std::string text = std::string(program) + "." + std::string(extension);
  const auto width = static_cast<std::size_t>(kParameterWidth);
  // One too long loses its first character, a longer one its end.
  if (text.size() == width + 1) return text.substr(1);
  return ui::centredIn(text, width).substr(0, width);
}

std::string parameterBox(WorkflowContext& context, int record) {
  ui::Toolkit& tk = context.tk();
  const ui::NamedColours& c = tk.colours;
  ui::MouseHide(tk, tk.mouseFlag);
  ui::SaveScreen(tk);
  ui::FastPrint(tk, " Utilities ", 1, kLeft, ui::on(c.yellow, c.red));
  const std::string name = centredProgramName(context.strings().field(record, utility::kProgram),
                                              context.strings().field(record, utility::kExtension));
  ui::DrawBox(tk, "", 0, kTop, kLeft, kBottom, kRight, ui::on(c.blue, c.white), ui::Frame::Single,
              ui::kShadow);
  ui::FastPrint(tk, name, kTop + 1, kLeft + 1, ui::on(c.brightWhite, c.black));
  const std::string separator = "\xC3" + std::string(kParameterWidth, '\xC4') + "\xB4";
  ui::FastPrint(tk, separator, kTop + 2, kLeft, ui::on(c.blue, c.white));
  ui::ShowBarMessage(tk, "Enter Parameters");
  ui::MouseShow(tk, tk.mouseFlag);

  ui::FieldEdit edit = ui::GETFIELD(tk,
                                    {.row = kTop + 3,
                                     .col = kLeft + 1,
                                     .maxLen = kParameterWidth,
                                     .inputClass = "x",
                                     .fillChar = kFillCharacter,
                                     .editAttr = ui::on(c.brightWhite, c.blue),
                                     .doneAttr = ui::on(c.yellow, c.black),
                                     .startInInsert = true,
                                     .insertCursor = kUnderlineCursor,
                                     .overwriteCursor = kBlockCursor,
                                     .mouseFlag = tk.mouseFlag},
                                    "");
  std::string text = edit.exitKey == "\x1b" ? std::string() : std::move(edit.text);
  ui::RestoreSaved(tk);
  if (context.settings()[program::setting::kMenuBarUnlocked] == -1) program::ShowDateTime(tk);
  return text;
}

}  // namespace workflow
