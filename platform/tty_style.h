// PC attributes as tty styles.
//
// A PC attribute holds a foreground (bits 0-3), a background (bits 4-6) and
// bit 7, shown here as a bright background rather than blink. The PC orders
// its colours black, blue, green, cyan, red, magenta, brown, white; ANSI
// orders them black, red, green, yellow, blue, magenta, cyan, white, so the
// colour numbers are translated. A 16-colour terminal gets the bright colours
// as ANSI 8..15; an 8-colour one shows a bright foreground as bold and drops
// the brightness of the background; a monochrome one gets what an MDA made
// of the attribute (bold, underline, reverse).
#pragma once

#include <cstdint>

namespace platform {

enum class ColourDepth { Monochrome, Eight, Sixteen };

struct TtyStyle {
  std::uint8_t foreground = 7;  // ANSI colour number
  std::uint8_t background = 0;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  friend bool operator==(const TtyStyle&, const TtyStyle&) = default;
};

// ANSI colour number of PC colour 0..15.
std::uint8_t ansiColour(std::uint8_t pcColour);

TtyStyle styleForAttribute(std::uint8_t attribute, ColourDepth depth);

// The attribute that paints a border in PC colour `colour` (0..15).
constexpr std::uint8_t borderAttribute(std::uint8_t colour) {
  return static_cast<std::uint8_t>(((colour & 0x07) << 4) | ((colour & 0x08) << 4));
}

}  // namespace platform
