/*
 * Checks how the texts of the communication entry become line settings, and that the mouse check
 * reports no conflict on a simulated PC with or without a mouse.
 */
#include "terminal/comm_parameters.h"

#include <gtest/gtest.h>

#include "platform/headless_pc.h"
#include "program/table_numbers.h"

namespace terminal {
namespace {

using platform::serial::LineSettings;
using platform::serial::Parity;

struct CommCase {
  const char* port;
  const char* speed;
  const char* parity;
  const char* dataBits;
  const char* stopBits;
  const char* handshake;
  LineSettings expected;
};

TEST(CommParameters, DerivedFromTheCommEntry) {
  // Odd parity and kHandshakeCts must reappear in the COM4: row, as neither "?" nor "RTS" replaces
  // them. Port, data bits and speed differ from that row, so wrongly keeping those would show.
  const LineSettings previous{1, 8, Parity::Odd, 300, platform::serial::kHandshakeCts, "1"};
  const CommCase cases[] = {
      {"COM3:", "9600", "E", "7", "2", "BOTH", {3, 7, Parity::Even, 9600, 3, "2"}},
      {"COM1:", "134.5", "N", "8", "1", "NONE", {1, 8, Parity::None, 134, 0, "1"}},
      {"COM2:", "115200", "O", "5", "1.5", "XON/XOFF", {2, 5, Parity::Odd, 115200, 1, "1.5"}},
      // Unknown parity and handshake texts keep the previous values.
      {"COM4:", "2000", "?", "6", "1", "RTS", {4, 6, Parity::Odd, 2000, 2, "1"}},
      {"", "0", "N", "8", "1", "NONE", {0, 8, Parity::None, 0, 0, "1"}},
  };
  for (const auto& c : cases) {
    program::StringTable strings;
    const char* fields[] = {c.port, c.speed, c.parity, c.dataBits, c.stopBits, c.handshake};
    // Entry fields are numbered from 1, in the order of the array. The speed is stored as a whole
    // number, so "134.5" gives 134, and an empty port gives 0.
    for (int f = 0; f < 6; ++f) strings.field(program::entry::kComm, f + 1) = fields[f];
    EXPECT_EQ(deriveLineSettings(strings, previous), c.expected) << c.port << " " << c.speed;
  }
}

TEST(CommParameters, ATerminalMouseSharesNoLineWithAPort) {
  platform::HeadlessPc pc;
  ui::Toolkit tk(pc);
  tk.mouseFlag = 1;
  EXPECT_EQ(mouseInterruptCheck(tk), 0);
  tk.mouseFlag = 0;  // no driver answers
  EXPECT_EQ(mouseInterruptCheck(tk), 0);
}

}  // namespace
}  // namespace terminal
