#include "terminal/name_box.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "ui/centred_text.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace terminal {

namespace {
constexpr int kNameLength = 12;
constexpr int kFillCharacter = 176;
constexpr char kEscape = platform::key::kEscape;
}  // namespace

std::string centredDirectory(std::string_view directory) {
  // Four columns wider than the directory, but never narrower than the name field: 5 characters
  // give 12, 10 give 14.
  return ui::centredIn(directory, std::max<std::size_t>(directory.size() + 4, kNameLength));
}

NameAnswer askName(TerminalContext& ctx, const NameQuestion& question) {
  ui::Toolkit& tk = ctx.tk;
  const ui::NamedColours& c = tk.colours;
  const std::string centred = centredDirectory(question.directory);
  const int w = static_cast<int>(centred.size());
  ui::MouseHide(tk, tk.mouseFlag);
  ui::SaveBarLine(tk);
  ui::HighlightBarTitle(tk, " File ", question.barMessage);
  ui::DrawBox(tk, "", 0, 2, 3, 6, w + 4, ui::on(c.blue, c.white), ui::Frame::Single, ui::kShadow);
  ui::FastPrint(tk, centred, 3, 4, ui::on(c.brightWhite, c.black));
  ui::FastPrint(tk, "\xC3" + std::string(static_cast<std::size_t>(w), '\xC4') + "\xB4", 4, 3,
                ui::on(c.blue, c.white));
  ctx.showStatus(question.prompt, ui::StatusMode::HintAlways);
  ui::MouseShow(tk, tk.mouseFlag);
  NameAnswer answer;
  const int fieldAttr = ui::on(c.brightWhite, c.blue);
  ui::FieldEdit edit = ui::GETFIELD(tk,
                                    {.row = 5,
                                     .col = 4,
                                     .maxLen = kNameLength,
                                     .inputClass = "X",
                                     .fillChar = kFillCharacter,
                                     .editAttr = fieldAttr,
                                     .doneAttr = fieldAttr,
                                     .mouseFlag = tk.mouseFlag},
                                    question.initial);
  ui::RestoreSaved(tk);
  answer.name = std::move(edit.text);
  answer.escaped = edit.exitKey == std::string(1, kEscape);
  return answer;
}

}  // namespace terminal
