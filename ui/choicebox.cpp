// ChoiceBox: a framed message with a row of buttons run by PULLDOWN.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "ui/centred_text.h"
#include "ui/dialogs.h"
#include "ui/list_items.h"
#include "ui/menu_arrays.h"
#include "ui/menu_bar.h"
#include "ui/primitives.h"

namespace ui {
namespace {

enum class Placement { UnderBar, Centred, AtCorner, ButtonsOnly };
enum class Palette { Normal, Error, Alternative };

constexpr std::string_view kArrowsHint = "Use LEFT/RIGHT ARROW keys and ENTER";
constexpr std::string_view kEnterHint = "Press ENTER to continue";

struct BoxType {
  ChoiceBoxType type;  // the form that restores; its "...Kept" twin looks the same
  Placement placement;
  bool doubleSeparator;  // ╞══╡ rather than ├──┤
  Palette palette;
  std::string_view hint;
};

// boxType falls back on index 2, so the Centred row must stay third.
constexpr std::array<BoxType, 8> kBoxTypes = {{
    {ChoiceBoxType::UnderBar, Placement::UnderBar, false, Palette::Normal, kArrowsHint},
    {ChoiceBoxType::UnderBarAlike, Placement::UnderBar, false, Palette::Normal, kArrowsHint},
    {ChoiceBoxType::Centred, Placement::Centred, true, Palette::Normal, kArrowsHint},
    {ChoiceBoxType::Notice, Placement::Centred, true, Palette::Normal, kEnterHint},
    {ChoiceBoxType::ErrorNotice, Placement::Centred, true, Palette::Error, kEnterHint},
    {ChoiceBoxType::AtCorner, Placement::AtCorner, true, Palette::Normal, kArrowsHint},
    {ChoiceBoxType::AtCornerAlternative, Placement::AtCorner, true, Palette::Alternative, kArrowsHint},
    {ChoiceBoxType::ButtonsOnly, Placement::ButtonsOnly, false, Palette::Normal, {}},
}};

// A type not in the table is shown as a centred box.
const BoxType& boxType(ChoiceBoxType type) {
  for (const BoxType& t : kBoxTypes) {
    // A type that keeps the box on screen is the negative of its restoring twin, so the absolute
    // value finds the row for both.
    if (static_cast<int>(t.type) == std::abs(static_cast<int>(type))) return t;
  }
  return kBoxTypes[2];
}

// `hot` is a bare foreground colour, whereas the other four are full attributes built by on().
struct BoxColours {
  int box, lines, button, hot, current;
};

BoxColours coloursOf(const Toolkit& tk, Palette palette) {
  const NamedColours& c = tk.colours;
  // Without colour the palette is ignored, so an error box has the same attributes as a normal
  // one.
  if (!tk.colour) {
    return {on(c.black, c.white), on(c.brightWhite, c.black), on(c.black, c.white), c.brightWhite,
            on(c.brightWhite, c.black)};
  }
  switch (palette) {
    case Palette::Error:
      return {on(c.black, c.red), on(c.yellow, c.red), on(c.black, c.red), c.yellow,
              on(c.brightWhite, c.red)};
    case Palette::Alternative:
      return {on(c.black, c.cyan), on(c.brightWhite, c.black), on(c.black, c.cyan), c.brightWhite,
              on(c.brightWhite, c.black)};
    case Palette::Normal:
      // Normal leaves the switch for the return below, which also serves as the result for a value
      // outside the enum.
      break;
  }
  return {on(c.blue, c.white), on(c.brightWhite, c.black), on(c.blue, c.white), c.brightWhite,
          on(c.yellow, c.red)};
}

constexpr int kButtons = 4;
constexpr int kButtonHot = 2;  // the letter after "<"

}  // namespace

void ChoiceBox(Toolkit& tk, int row, int col, ChoiceBoxType type, MessageLines& lines, int lineCount,
               std::string& buttons, int& choice, bool* escapedOut) {
  const BoxType& kind = boxType(type);
  const BoxColours colours = coloursOf(tk, kind.palette);
  lineCount = std::clamp(lineCount, 0, static_cast<int>(lines.size()) - 1);
  MouseHide(tk, tk.mouseFlag);
  MenuArrays bar;
  for (std::size_t k = 1; k <= kButtons; ++k) bar.barHotPosition[k] = kButtonHot;

  int top = row, left = col, bottom = row;
  const bool framed = kind.placement != Placement::ButtonsOnly;
  const bool saves = framed && !keptOnScreen(type);
  if (framed) {
    std::size_t longest = buttons.size();
    for (int k = 1; k <= lineCount; ++k)
      longest = std::max(longest, lines[static_cast<std::size_t>(k)].size());
    const int w = 6 + static_cast<int>(longest);
    for (int k = 1; k <= lineCount; ++k) {
      std::string& line = lines[static_cast<std::size_t>(k)];
      line = centredIn(line, longest + 2);
    }
    buttons = centredIn(buttons, longest + 2);

    switch (kind.placement) {
      case Placement::UnderBar:
        bottom = lineCount + 5;
        break;
      case Placement::Centred:
        top = 13 - (lineCount + 4) / 2;
        left = 40 - w / 2;
        bottom = top + lineCount + 3;
        break;
      default:
        bottom = top + lineCount + 3;
        break;
    }
    const int right = left + w - 1;
    if (saves) {
      SaveRegion(tk, top, left, bottom + 1, right + 2, tk.screenSaveStack);
      SaveBottomLines(tk);
    }
    DrawBox(tk, "", 1, top, left, bottom, right, colours.box, Frame::Single, kShadow);
    for (int k = 1; k <= lineCount; ++k)
      FastPrint(tk, lines[static_cast<std::size_t>(k)], top + k, left + 2, colours.lines);
    if (kind.doubleSeparator) {
      writeRule(tk, top + lineCount + 1, left, w, '\xC6', '\xCD', '\xB5', colours.box);
    } else {
      writeRule(tk, top + lineCount + 1, left, w, '\xC3', '\xC4', '\xB4', colours.box);
    }
    if (tk.statusLine) tk.statusLine(kind.hint, StatusMode::Hint);
  }

  MouseShow(tk, tk.mouseFlag);
  const Choice pressed = PULLDOWN(tk, buttons, bar,
                                  {.barRow = bottom - 1,
                                   .barCol = left + 2,
                                   .menuAttr = colours.button,
                                   .hotAttr = colours.hot,
                                   .highlightAttr = colours.current,
                                   .disabledAttr = colours.button,
                                   .mouseFlag = tk.mouseFlag,
                                   .startTitle = choice});
  const int chosenButton = pressed.menu;
  const bool escaped = pressed.escaped;
  // A box answers its highlighted button also on Esc; a bare button bar
  // (the help pages') has no box to close, so Esc there means "leave": 0.
  choice = escaped && !framed ? 0 : chosenButton;
  if (escapedOut) *escapedOut = escaped;
  if (saves) {
    RestoreSaved(tk);
    RestoreSaved(tk);
  }
}

}  // namespace ui
