// Named colours and attribute pairs.
//
// Every screen colour is taken from sixteen named colours, remapped for a
// monochrome display (or /BW) and for an LCD panel (/LCD), so one drawing
// routine serves all three. An attribute is background * 16 + foreground; a
// background of 8 or more sets the top bit, as the adapter treats it.
#pragma once

#include <cstdint>

namespace ui {

struct NamedColours {
  int black, blue, green, cyan, red, magenta, brown, white;
  int gray, lightBlue, lightGreen, lightCyan, lightRed, lightMagenta, yellow, brightWhite;
};

// The named colours for a colour or monochrome display, with the LCD
// remapping applied after it when `lcd` is set.
NamedColours namedColours(bool colour, bool lcd);

// The attribute of foreground on background.
constexpr int on(int foreground, int background) { return ((background * 16) + foreground) & 0xFF; }

}  // namespace ui
