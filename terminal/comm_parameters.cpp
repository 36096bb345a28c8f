#include "terminal/comm_parameters.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "ui/mouse.h"
#include "ui/number_text.h"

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
  constexpr int kCom1Irq = 4, kCom2Irq = 3;
  if (tk.mouseFlag != 1) return 0;
  const ui::mouse::Kind found = ui::mouse::kind(tk);
  if (found.type == platform::MouseDriver::kTypePs2) return 0;
  if (found.irq == kCom1Irq) return 1;
  if (found.irq == kCom2Irq) return 2;
  return 0;
}

}  // namespace terminal
