#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "terminal/terminal_step.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

TEST(Bell, AtMostFourBeepsASecondEveryBelCaptured) {
  TerminalFixture fx;
  fx.captureToString();
  const struct {
    double after;  // seconds of virtual time before the BELs arrive
    int bels;
    int beeps;  // sounded so far
  } steps[] = {{0.0, 1000, 1}, {0.1, 10, 1}, {0.2, 1, 2}, {0.25, 500, 3}, {0.3, 1, 4}};
  std::size_t sent = 0;
  for (const auto& s : steps) {
    fx.pc.sleep(s.after);
    fx.port.receive(std::string(static_cast<std::size_t>(s.bels), '\x07'));
    sent += static_cast<std::size_t>(s.bels);
    while (fx.port.dataWaiting()) terminalStep(fx.ctx);
    EXPECT_EQ(fx.pc.beeps(), s.beeps) << "after " << sent << " BELs";
  }
  EXPECT_EQ(fx.captured, std::string(sent, '\x07'));
}

TEST(IdleCursor, ShownAfterTheRefreshUnlessTheBoardHidIt) {
  const struct {
    const char* name;
    const char* received;
    bool visible;
  } cases[] = {{"nothing received", "", true},
               {"the board hid it (SI)", "\x0f", false},
               {"shown again (SO)", "\x0f\x0e", true}};
  for (const auto& c : cases) {
    TerminalFixture fx;
    fx.port.receive(c.received);
    terminalStep(fx.ctx);
    fx.pc.sleep(1.5);  // the clock and the status summary are redrawn
    terminalStep(fx.ctx);
    EXPECT_EQ(fx.pc.video().cursorVisible(), c.visible) << c.name;
  }
}

}  // namespace
}  // namespace terminal
