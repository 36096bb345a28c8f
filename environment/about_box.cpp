#include "about_box.h"

#include <array>
#include <string>

#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace environment {

namespace {

constexpr int kTop = 8;
constexpr int kLeft = 17;
constexpr int kBottom = 18;
constexpr int kRight = 65;
constexpr int kTitleCol = 24;
constexpr int kInnerWidth = kRight - kLeft - 1;

constexpr std::array<std::string_view, 7> kLines = {
    "",
    "Development and Communications Environment",
    "for 6800-Family Microcontroller Boards",
    "",
    "Assembler, Serial Terminal, S19 Upload,",
    "Capture, Utilities and Help",
    "",
};
static_assert(kLines.size() <= kBottom - kTop - 1, "the lines must fit inside the frame");

// Pads to exactly 47 columns, an odd spare column going right: 42 characters get 2 spaces before
// and 3 after. Text must not exceed 47, because the subtraction is unsigned and would wrap.
std::string centred(std::string_view text) {
  const std::size_t lead = (kInnerWidth - text.size()) / 2;
  std::string line(lead, ' ');
  line += text;
  line.resize(kInnerWidth, ' ');
  return line;
}

}  // namespace

void showAboutBox(ui::Toolkit& tk) {
  const ui::NamedColours& c = tk.colours;
  ui::MouseHide(tk, tk.mouseFlag);
  ui::DrawBox(tk, "", 0, kTop, kLeft, kBottom, kRight, ui::on(c.blue, c.white), ui::Frame::Single,
              ui::kShadow);
  const std::string title = " " + std::string(kProductName) + " " + std::string(kVersion) + " ";
  ui::FastPrint(tk, title, kTop, kTitleCol, ui::on(c.black, c.white));
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    ui::FastPrint(tk, centred(kLines[i]), kTop + 1 + static_cast<int>(i), kLeft + 1, ui::on(c.blue, c.white));
  }
  ui::MouseShow(tk, tk.mouseFlag);
}

void aboutBoxUntilKey(ui::Toolkit& tk) {
  // Saved before drawing, so that the restore brings back what the box covered.
  ui::SaveScreen(tk);
  showAboutBox(tk);
  ui::keyWait(tk, "", ui::StatusMode::HintAlways);
  ui::RestoreSaved(tk);
}

}  // namespace environment
