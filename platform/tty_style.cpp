#include "tty_style.h"

#include <array>

namespace platform {

std::uint8_t ansiColour(std::uint8_t pcColour) {
  static constexpr std::array<std::uint8_t, 8> kAnsiOfPc{0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<std::uint8_t>(kAnsiOfPc[pcColour & 7] + (pcColour & 8));
}

TtyStyle styleForAttribute(std::uint8_t attribute, ColourDepth depth) {
  const auto foreground = static_cast<std::uint8_t>(attribute & 0x0F);
  const auto background = static_cast<std::uint8_t>((attribute >> 4) & 0x07);
  const bool brightBackground = (attribute & 0x80) != 0;
  TtyStyle style;
  switch (depth) {
    case ColourDepth::Sixteen:
      style.foreground = ansiColour(foreground);
      style.background = ansiColour(static_cast<std::uint8_t>(background | (brightBackground ? 8 : 0)));
      break;
    case ColourDepth::Eight:
      style.foreground = ansiColour(foreground & 7);
      style.background = ansiColour(background);
      style.bold = (foreground & 8) != 0;
      break;
    case ColourDepth::Monochrome:
      // MDA: a background lighter than the foreground is reverse video, blue
      // on black is underlined, intensity is bold.
      style.reverse = background > (foreground & 7);
      style.underline = (foreground & 7) == 1 && background == 0;
      style.bold = (foreground & 8) != 0;
      break;
  }
  return style;
}

}  // namespace platform
