/*
 * Builds the named colours from one table, taking the colour or monochrome column first and then
 * applying the LCD rules over it.
 */
#include "ui/colours.h"

#include <cstddef>

namespace ui {

NamedColours namedColours(bool colour, bool lcd) {
  std::array<int, kNamedColourTable.size()> v{};
  for (std::size_t k = 0; k < v.size(); ++k) {
    v[k] = colour ? kNamedColourTable[k].colour : kNamedColourTable[k].monochrome;
  }
  if (lcd) {
    // Taken before the loop, which may replace the light red entry itself while later entries
    // still need its earlier value.
    const int lightRed = v[kLightRedIndex];
    for (std::size_t k = 0; k < v.size(); ++k) {
      const int rule = kNamedColourTable[k].lcd;
      if (rule == kLcdAsLightRed) v[k] = lightRed;
      else if (rule != kLcdUnchanged) v[k] = rule;
    }
  }
  return NamedColours{v[0], v[1], v[2],  v[3],  v[4],  v[5],  v[6],  v[7],
                      v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15]};
}

}  // namespace ui
