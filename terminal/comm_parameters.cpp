/*
 * Turns the texts of the COMM entry into numeric line settings, and separately asks the mouse
 * driver which interrupt line a mouse occupies.
 */
#include "terminal/comm_parameters.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "ui/number_text.h"
#include "ui/primitives.h"

namespace terminal {

using platform::serial::LineSettings;
using platform::serial::Parity;

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The caller's rounding mode is put
// back afterwards, since it affects other floating-point work too.
long roundHalfToEven(double value) {
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value);
  std::fesetround(saved);
  return static_cast<long>(rounded);
}

}  // namespace

LineSettings deriveLineSettings(const program::StringTable& strings, const LineSettings& previous) {
  LineSettings s = previous;
  const std::string& port = strings.field(program::entry::kComm, 1);
  // The digit is the fourth character, so "COM2:" gives 2; a text too short to have one gives port
  // 0.
  s.port = port.size() >= 4 ? static_cast<int>(ui::numericValue(port.substr(3, 1))) : 0;
  s.dataBits = static_cast<int>(roundHalfToEven(ui::numericValue(strings.field(program::entry::kComm, 4))));
  const std::string& parity = strings.field(program::entry::kComm, 3);
  if (parity == "N") s.parity = Parity::None;
  else if (parity == "O") s.parity = Parity::Odd;
  else if (parity == "E") s.parity = Parity::Even;
  s.speed = roundHalfToEven(ui::numericValue(strings.field(program::entry::kComm, 2)));
  s.stopBits = strings.field(program::entry::kComm, 5);
  const std::string& handshake = strings.field(program::entry::kComm, 6);
  static constexpr const char* kHandshakes[] = {"NONE", "XON/XOFF", "CTS/DTR", "BOTH"};
  // The position in the list is the stored value, so "CTS/DTR" gives 2.
  for (int k = 0; k < 4; ++k)
    if (handshake == kHandshakes[k]) s.handshake = k;
  return s;
}

int mouseInterruptCheck(ui::Toolkit& tk) {
  std::uint16_t ax = 0x24, bx = 0, cx = 0, dx = 0;
  ui::MOUSE(tk, ax, bx, cx, dx, tk.mouseFlag);
  // The high byte is the mouse type and the low byte its interrupt: 0x0204 is type 2 on IRQ 4,
  // answered with 1. Type 4 is tested first, so its interrupt number never counts as a conflict.
  const int type = cx >> 8;
  const int irq = cx & 0xFF;
  if (type == 4) return 0;  // PS/2
  if (irq == 4) return 1;
  if (irq == 3) return 2;
  return 0;
}

}  // namespace terminal
