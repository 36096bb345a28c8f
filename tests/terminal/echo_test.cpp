/*
 * Queues typed keys, runs a single terminalStep, and checks what was sent to the port and what
 * local echo left on the screen. Nothing comes back from the fake port, so all text on the row is
 * echo.
 */
#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "terminal/terminal_step.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

TEST(LocalEcho, TypedKeysSentAndEchoed) {
  const struct {
    const char* name;
    int linefeedMode;
    int echo;
    std::string keys;  // pushed as ASCII; "\0" + scan as an extended key
    std::string sent;
    std::string echoed;  // row 5 from column 1
    int row, col;
  } cases[] = {
      {"plain key, no echo", 0, -1, "a", "a", "", 5, 1},
      {"echo", 0, 1, "ab", "ab", "ab", 5, 3},
      {"Enter with outgoing suffix", 2, 1, "a\r", "a\r\n", "a", 6, 1},
      {"Enter without suffix", 1, 1, "a\r", "a\r", "a", 5, 1},
      {"echoed backspace erases", 0, 1, "ab\b", "ab\b", "a ", 5, 2},
      {"linefeed echoes as a cursor-down", 0, 1, "a\n", "a\n", "a", 6, 2},
      {"extended key sent as two characters", 0, -1, std::string("\0H", 2), std::string("\0H", 2), "", 5, 1},
  };
  for (const auto& c : cases) {
    TerminalFixture fx;
    // Modes 2 and 3 add a line feed to a sent Enter; 0 and 1 do not. For echo, 1 is on and -1 is
    // off.
    fx.settings[program::setting::kAddLinefeedMode] = static_cast<std::int16_t>(c.linefeedMode);
    fx.settings[program::setting::kLocalEcho] = static_cast<std::int16_t>(c.echo);
    fx.at(5, 1);
    // A zero character takes the one after it as its scan code. Such strings need an explicit
    // length, because a plain literal would end at the zero.
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      if (c.keys[k] == '\0')
        fx.pc.keyboard().pushExtended(static_cast<std::uint8_t>(c.keys[++k]));
      else
        fx.pc.keyboard().pushAscii(static_cast<std::uint8_t>(c.keys[k]));
    }
    terminalStep(fx.ctx);
    EXPECT_EQ(fx.port.sent(), c.sent) << c.name;
    // Without echo this compares no cells; the cursor still at column 1 then shows that nothing
    // was written.
    EXPECT_EQ(fx.cellsAt(5, 1, static_cast<int>(c.echoed.size())), c.echoed) << c.name;
    EXPECT_EQ(fx.tk.workCursor.row, c.row) << c.name;
    EXPECT_EQ(fx.tk.workCursor.col, c.col) << c.name;
  }
}

TEST(LocalEcho, EnterOnTheBottomRowScrolls) {
  TerminalFixture fx;
  fx.settings[program::setting::kLocalEcho] = 1;
  fx.settings[program::setting::kAddLinefeedMode] = 3;
  // This mark on the top row of the window disappears only if the echoed line feed scrolls.
  fx.pc.video().put(2, 1, 'T', 0x07);
  fx.at(24, 7);
  fx.pc.keyboard().pushAscii('\r');
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.port.sent(), "\r\n");
  EXPECT_EQ(fx.tk.workCursor.row, 24);
  EXPECT_EQ(fx.tk.workCursor.col, 1);
  EXPECT_NE(fx.pc.video().at(2, 1).ch, 'T');
}

TEST(LocalEcho, KeysTypedDuringAnUploadAreLeftToTheUpload) {
  TerminalFixture fx;
  fx.state.uploadInProgress = true;
  fx.pc.keyboard().pushAscii(27);
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.port.sent(), "");
  // Esc must still be waiting in the keyboard queue, where the upload can read it.
  EXPECT_EQ(keyNow(fx.tk), platform::Key::character('\x1b'));
}

}  // namespace
}  // namespace terminal
