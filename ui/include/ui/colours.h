// Named colours and attribute pairs.
//
// Every screen colour is taken from sixteen named colours, remapped for a
// monochrome display (or /BW) and for an LCD panel (/LCD), so one drawing
// routine serves all three. An attribute is background * 16 + foreground; a
// background of 8 or more sets the top bit, as the adapter treats it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ui {

struct NamedColours {
  int black, blue, green, cyan, red, magenta, brown, white;
  int gray, lightBlue, lightGreen, lightCyan, lightRed, lightMagenta, yellow, brightWhite;
  friend bool operator==(const NamedColours&, const NamedColours&) = default;
};

// One named colour: its value on a colour display, on a monochrome one, and
// what an LCD panel makes of it (applied after the first choice).
struct NamedColourEntry {
  std::string_view name;
  int colour;
  int monochrome;
  int lcd;  // a value, or one of the two rules below
};
inline constexpr int kLcdUnchanged = -1;
inline constexpr int kLcdAsLightRed = -2;  // whatever LIGHT RED is on this display

// In the order of the NamedColours members.
inline constexpr std::array<NamedColourEntry, 16> kNamedColourTable = {{
    {"BLACK", 0, 0, 0},
    {"BLUE", 1, 0, 0},
    {"GREEN", 2, 7, 5},
    {"CYAN", 3, 7, kLcdUnchanged},
    {"RED", 4, 0, 0},
    {"MAGENTA", 5, 0, kLcdUnchanged},
    {"BROWN", 6, 0, kLcdUnchanged},
    {"WHITE", 7, 7, kLcdUnchanged},
    {"GRAY", 8, 8, kLcdUnchanged},
    {"LIGHT BLUE", 9, 15, kLcdUnchanged},
    {"LIGHT GREEN", 10, 0, kLcdUnchanged},
    {"LIGHT CYAN", 11, 0, kLcdUnchanged},
    {"LIGHT RED", 12, 8, kLcdUnchanged},
    {"LIGHT MAGENTA", 13, 0, kLcdUnchanged},
    {"YELLOW", 14, 15, 7},
    {"BRIGHT WHITE", 15, 15, kLcdAsLightRed},
}};
inline constexpr int kLightRedIndex = 12;
static_assert(kNamedColourTable[kLightRedIndex].name == "LIGHT RED");
static_assert(kNamedColourTable[kLightRedIndex].lcd == kLcdUnchanged, "the rule needs LIGHT RED's own value");

// The named colours for a colour or monochrome display, with the LCD
// remapping applied after it when `lcd` is set.
NamedColours namedColours(bool colour, bool lcd);

// The attribute of foreground on background.
constexpr int on(int foreground, int background) { return ((background * 16) + foreground) & 0xFF; }

}  // namespace ui
