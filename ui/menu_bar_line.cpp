// The menu-bar line: the request test, the message field, a highlighted
// title and the repaint of the bar.
#include <string>

#include "ui/centred_text.h"
#include "ui/primitives.h"
#include "ui/video_cells.h"

namespace ui {
namespace {

constexpr int kLeftAlone = 1;
constexpr int kBarRow = 1;
constexpr int kMessageCol = 58;
constexpr std::size_t kMessageWidth = 22;
constexpr int kLcdMessageAttr = 0x8F;  // blinking bright white on black

// The bar answers a click from the column before its first title to the
// column after its last one.
bool overBarText(std::string_view bar, int col) {
  const std::size_t firstNonBlank = bar.find_first_not_of(' ');
  const int lead = firstNonBlank == std::string_view::npos ? static_cast<int>(bar.size())
                                                            : static_cast<int>(firstNonBlank);
  const std::size_t lastNonBlank = bar.find_last_not_of(' ');
  const int end = (lastNonBlank == std::string_view::npos ? 0 : static_cast<int>(lastNonBlank) + 1) + 2;
  return lead - 1 < col && col < end;
}

// The message centred in the field; a longer text shows its characters 2
// to 23.
std::string messageField(std::string_view message) {
  if (message.size() > kMessageWidth) return std::string(message.substr(1, kMessageWidth));
  return centredIn(message, kMessageWidth);
}

}  // namespace

int MenuBarRequested(Toolkit& tk) {
  MouseShow(tk, tk.mouseFlag);
  platform::Keyboard& keyboard = tk.pc.keyboard();
  // Without a mouse no driver call takes the terminal's input in: the Alt
  // bit must be read from input taken in now, or a wait on it never ends.
  // With one, the driver's poll takes it in.
  bool clicked = false;
  if (tk.mouseFlag == 1) {
    const mouse::Status now = mouse::status(tk);
    clicked =
        now.buttons == kLeftAlone && now.at.row() == kBarRow && overBarText(tk.menuBarText, now.at.col());
  } else {
    tk.pc.pollInput();
  }
  if (!clicked && !keyboard.altHeld()) return 0;
  keyboard.flush();
  return -1;
}

void ShowBarMessage(Toolkit& tk, std::string_view message) {
  tk.console.showCursor(false);
  const int attr = tk.lcd ? kLcdMessageAttr : on(tk.colours.brightWhite, tk.colours.lightRed);
  FastPrint(tk, messageField(message), kBarRow, kMessageCol, attr);
}

void HighlightBarTitle(Toolkit& tk, std::string_view title, std::string_view message) {
  PointerHidden hidden(tk);
  tk.console.showCursor(false);
  const NamedColours& c = tk.colours;
  FastPrint(tk, tk.menuBarText, kBarRow, 1, on(c.black, c.white));
  if (!message.empty()) ShowBarMessage(tk, message);
  // A title that is not in the bar has no place to be highlighted.
  const std::size_t p = tk.menuBarText.find(title);
  if (p != std::string::npos) FastPrint(tk, title, kBarRow, static_cast<int>(p) + 1, on(c.yellow, c.red));
}

void RedrawMenuBar(Toolkit& tk) {
  PointerHidden hidden(tk);
  Console& console = tk.console;
  console.setColours(0, 7);
  SetBorderColour(tk, tk.workBackground);
  console.setWindow(kBarRow, tk.lastWorkRow());
  console.locate(kBarRow, 1);
  console.showCursor(false);
  console.print(tk.menuBarText);
  console.setColours(tk.workForeground, tk.workBackground);
  console.locate(tk.workCursor.row, tk.workCursor.col);
  console.showCursor(false);
}

}  // namespace ui
