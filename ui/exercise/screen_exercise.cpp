// screen-exercise: the toolkit primitives on the host's tty, to look at
// by hand or under tmux. It draws boxes of every frame style with titles
// and shadows, the menu-bar line with its message field and a highlighted
// title, then shows the code of every key or mouse press (WaitKeyOrMouse).
// Space opens a saved box and the next key closes it again; Esc or q ends.
//
// Usage: screen-exercise [/IM] [/BW] [/LCD] [/43 | /50]
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/tty_pc.h"
#include "ui/primitives.h"

namespace {

constexpr char kUsage[] =
    "Usage: screen-exercise [/IM] [/BW] [/LCD] [/43 | /50]\n"
    "       screen-exercise --help | --version\n"
    "\n"
    "Draws the toolkit's boxes, shadows and menu-bar line on this terminal and\n"
    "shows the code of every key or mouse press. Space opens a box, the next key\n"
    "closes it; Esc or q ends. /IM: no mouse, /BW: no colours, /LCD: the LCD\n"
    "colours, /43 and /50: that many rows.\n";
constexpr char kVersion[] = "screen-exercise (KORVIDANE) " KORV_VERSION "\n";

struct Options {
  platform::TtyOptions terminal;
  bool lcd = false;
};

// Arguments are matched exactly, in upper case, and one that matches nothing is ignored. When both
// /43 and /50 are given, the later one wins.
Options parse(int argc, char** argv) {
  Options o;
  for (int k = 1; k < argc; ++k) {
    const std::string_view a = argv[k];
    if (a == "/IM") o.terminal.ignoreMouse = true;
    else if (a == "/BW") o.terminal.monochrome = true;
    else if (a == "/LCD") o.lcd = true;
    else if (a == "/43") o.terminal.rows = 43;
    else if (a == "/50") o.terminal.rows = 50;
  }
  return o;
}

using ui::Frame;

struct Box {
  const char* title;
  int titlePos, top, left, bottom, right;
  Frame frame;
  int shadow;
};

constexpr Box kBoxes[] = {
    {"Blank", 1, 3, 3, 7, 22, Frame::Blank, 4},
    {"Double", 2, 3, 29, 7, 50, Frame::Double, 4},
    {"Single", 1, 3, 56, 7, 77, Frame::Single, 4},
    {"Mixed", 2, 10, 3, 14, 22, Frame::DoubleHorizontal, 4},
    {"Other", 1, 10, 29, 14, 50, Frame::DoubleVertical, 4},
    {"Solid", 2, 10, 56, 14, 77, Frame::Solid, 4},
    {"", 1, 17, 3, 17, 40, Frame::Double, 0},
    {"Edge", 2, 17, 50, 21, 78, Frame::Single, 4},
};

std::string describe(const ui::InputEvent& event) {
  if (event.buttons != 0) return "mouse buttons " + std::to_string(event.buttons);
  if (event.key.isExtended()) return "extended key " + std::to_string(event.key.scan());
  if (event.key.isCharacter()) return "key " + std::to_string(event.key.code());
  return "time-out";
}

void drawScreen(ui::Toolkit& tk) {
  const ui::NamedColours& c = tk.colours;
  tk.pc.video().clear(static_cast<std::uint8_t>(ui::on(c.white, c.blue)));
  // Row 1 and the last row are left out of the pattern, as the menu bar and the bottom line are
  // drawn there.
  for (int row = 2; row < tk.rows(); ++row) FastPrint(tk, std::string(80, '\xB0'), row, 1, ui::on(c.cyan, c.blue));
  // One attribute for each entry of kBoxes, eight in both, taken in step by k below. A box added
  // to the table needs an attribute here too, or k runs past the end.
  const int attrs[] = {ui::on(c.brightWhite, c.blue), ui::on(c.blue, c.white),   ui::on(c.yellow, c.red),
                       ui::on(c.black, c.cyan),       ui::on(c.yellow, c.green), ui::on(c.red, c.white),
                       ui::on(c.brightWhite, c.red),  ui::on(c.black, c.white)};
  int k = 0;
  for (const Box& b : kBoxes) {
    DrawBox(tk, b.title, b.titlePos, b.top, b.left, b.bottom, b.right, attrs[k++], b.frame, b.shadow);
  }
  // These texts lie inside the last two boxes and repeat their attributes, so they must be drawn
  // after the boxes.
  FastPrint(tk, "One row, no frame", 17, 5, ui::on(c.brightWhite, c.red));
  FastPrint(tk, "Keys, clicks: code in bar", 18, 51, ui::on(c.black, c.white));
  FastPrint(tk, "Space: pop-up, Esc: end", 19, 51, ui::on(c.black, c.white));
  FastPrint(tk, " screen-exercise: adapter " + std::to_string(tk.adapter) + ", mouse flag " +
                    std::to_string(tk.mouseFlag) + std::string(40, ' '),
            tk.rows(), 1, ui::on(c.black, c.cyan));
  RedrawMenuBar(tk);
  HighlightBarTitle(tk, " Paths ", "Screen exercise");
}

void popUp(ui::Toolkit& tk) {
  const ui::NamedColours& c = tk.colours;
  SaveAndDrawBox(tk, "Saved box", 2, 8, 20, 16, 60, ui::on(c.blue, c.white), Frame::Double, ui::kShadow,
                 tk.screenSaveStack);
  FastPrint(tk, "Any key or click closes this box", 12, 24, ui::on(c.blue, c.white));
  WaitKeyOrMouse(tk, 0);
  RestoreRegion(tk, tk.screenSaveStack);
}

void run(platform::Pc& pc, bool lcd) {
  ui::Toolkit tk(pc);
  VideoAdapter(tk);
  tk.lcd = lcd;
  tk.colours = ui::namedColours(tk.colour, tk.lcd);
  tk.setScreenRows(pc.video().rows());
  tk.menuBarText = "   File  Edit  Utilities  Terminal  Opts  Paths  CPU/MCU  Help";
  tk.menuBarText.resize(80, ' ');
  tk.mouseFlag = pc.mouse().present() ? 1 : 0;
  MouseInit(tk);
  drawScreen(tk);
  MouseShow(tk, tk.mouseFlag);
  for (;;) {
    const ui::InputEvent event = WaitKeyOrMouse(tk, 0);
    const char typed = event.key.character();  // '\0' for anything but a character
    if (typed == 27 || typed == 'q') return;
    if (typed == ' ') popUp(tk);
    ShowBarMessage(tk, describe(event));
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view a = argv[k];
    if (a == "--help" || a == "--version") {
      std::fputs(a == "--help" ? kUsage : kVersion, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
  }
  const Options options = parse(argc, argv);
  try {
    auto pc = platform::makeTtyPc(options.terminal);
    run(*pc, options.lcd);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screen-exercise: %s\n", e.what());
    return 1;
  }
  return 0;
}
