/*
 * Runs the terminal step over bytes queued on the fake port and checks the screen, cursor, capture
 * text and state afterwards. Bytes and settings are prepared first, since the step takes what is
 * waiting, updates display and capture, and does the refresh when it is due. The fixture starts
 * with capture off and the cursor at row 2, column 1, so a test that needs something else sets it
 * before the step. The refresh tests move the PC's clock with sleep or setClock between steps.
 */
#include "terminal/terminal_step.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

struct ReceiveCase {
  const char* name;
  // A std::string built with an explicit length can hold a NUL in the middle without ending the
  // input there.
  std::string bytes;
  int stripHighBit;   // setting 44
  int linefeedMode;   // setting 199
  std::string shown;  // row 5 from column 1
  std::string captured;
  int row, col;  // the terminal cursor afterwards
};

// Screen and capture follow different rules. A cursor sequence is captured whole but not drawn; a
// backspace moves the cursor from column 3 to 2 and leaves the b on the screen, while the capture
// gets 1Dh; an added linefeed acts on both.
TEST(TerminalStep, ReceivedCodesShownAndCaptured) {
  const ReceiveCase cases[] = {
      {"strip high bit on", "\xC1", 1, 0, "A", "A", 5, 2},
      {"strip high bit off", "\xC1", -1, 0, "\xC1", "\xC1", 5, 2},
      {"backspace captured as 1Dh", "ab\b", -1, 0, "ab", "ab\x1d", 5, 2},
      {"CR with incoming suffix", "ab\r", -1, 1, "ab", "ab\r\n", 6, 1},
      {"CR without incoming suffix", "ab\r", -1, 2, "ab", "ab\r", 5, 1},
      {"NUL and DEL dropped, counted",
       std::string("a\0\x7f"
                   "b",
                   4),
       -1, 0, "ab", "ab", 5, 3},
      {"escape sequence captured, not shown", "\x1b[123x", -1, 0, "x", "\x1b[123x", 5, 2},
      {"cursor sequence", "\x1b[10;20Hz", -1, 0, "", "\x1b[10;20Hz", 10, 21},
      {"cursor clamped", "\x1b[99;99H", -1, 0, "", "\x1b[99;99H", 24, 80},
      {"an expanded CR inside a sequence abandons it", "\x1b[1\rq", -1, 1, "q", "\x1b[1\r\nq", 5, 2},
  };
  for (const ReceiveCase& c : cases) {
    TerminalFixture fx;
    fx.settings[program::setting::kStripHighBit] = static_cast<std::int16_t>(c.stripHighBit);
    fx.settings[program::setting::kAddLinefeedMode] = static_cast<std::int16_t>(c.linefeedMode);
    fx.captureToString();
    fx.at(5, 1);
    fx.port.receive(c.bytes);
    terminalStep(fx.ctx);
    EXPECT_EQ(fx.cellsAt(5, 1, static_cast<int>(c.shown.size())), c.shown) << c.name;
    EXPECT_EQ(fx.captured, c.captured) << c.name;
    // The counter counts bytes received, not bytes captured: a, NUL, DEL and b count 4 with 2
    // captured, and "ab" with a CR and an added linefeed counts 3 with 4 captured.
    EXPECT_EQ(fx.state.captureCounter, static_cast<std::int32_t>(c.bytes.size())) << c.name;
    EXPECT_EQ(fx.tk.workCursor.row, c.row) << c.name;
    EXPECT_EQ(fx.tk.workCursor.col, c.col) << c.name;
    EXPECT_EQ(fx.pc.video().cursorRow(), c.row) << c.name;
    EXPECT_EQ(fx.state.captureIndicator, "C " + std::to_string(c.bytes.size())) << c.name;
  }
}

// The x arrives in the same receive loop as the sequence and keeps 0x07; the y comes with the next
// step and gets background 1 and foreground 14, which is 0x1E.
TEST(TerminalStep, NewColoursApplyFromTheNextPass) {
  TerminalFixture fx;
  fx.at(5, 1);
  fx.port.receive("\x1b[14;1Ax");
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.pc.video().at(5, 1).attr, 0x07) << "the same receive loop keeps the old colours";
  fx.port.receive("y");
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.pc.video().at(5, 2), (platform::Cell{'y', 0x1E})) << "yellow on blue";
  // The work background is set to 3 so that the fallback can be told from both the old background
  // 1 and the rejected 9.
  fx.tk.workBackground = 3;
  fx.port.receive("\x1b[14;9A");
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.state.foreground, 14);
  EXPECT_EQ(fx.state.background, 3) << "an impossible background becomes the work background";
}

// 0Fh hides the cursor and 0Eh shows it again. The flag in the state and the cursor of the screen
// are separate, so the step has to carry the one over to the other.
TEST(TerminalStep, CursorVisibilityFromTheNextPass) {
  TerminalFixture fx;
  fx.port.receive("\x0f");
  terminalStep(fx.ctx);
  EXPECT_FALSE(fx.state.cursorVisible);
  EXPECT_FALSE(fx.pc.video().cursorVisible());
  fx.port.receive("\x0e");
  terminalStep(fx.ctx);
  EXPECT_TRUE(fx.pc.video().cursorVisible());
}

TEST(TerminalStep, AKeyEndsTheReceiveLoopAfterOneCharacter) {
  TerminalFixture fx;
  fx.port.receive("abc");
  fx.state.pendingKey = "K";
  fx.state.uploadInProgress = true;  // one pass per serve
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.port.sent(), "K");
  EXPECT_EQ(fx.pc.video().at(2, 1).ch, 'a');
  // The step served again because data was still waiting, and drained it.
  EXPECT_EQ(fx.pc.video().at(2, 3).ch, 'c');
}

// Counts the redraws of the menu bar's date-and-time field (column 64 on).
struct ClockWatch {
  platform::VideoMemory& video;
  int redraws = 0;
  // Leaves a Z in the field and counts a redraw when something has overwritten it. Several redraws
  // between two checks count as one, so it has to run after each step that matters. The first call
  // finds no Z and counts one, which is why the tests set the counter back to 0.
  void check() {
    if (video.at(1, 66).ch != 'Z') ++redraws;
    video.put(1, 66, 'Z', 0x07);
  }
};

TEST(TerminalStep, OnceASecondRefresh) {
  TerminalFixture fx;
  ClockWatch clock{fx.pc.video()};
  clock.check();
  int& clockRedraws = clock.redraws;
  clockRedraws = 0;
  const auto step = [&] {
    terminalStep(fx.ctx);
    clock.check();
  };
  fx.strings.field(program::entry::kComm, 1) = "COM1:";
  step();
  EXPECT_EQ(clockRedraws, 0) << "less than a second since the last refresh";
  fx.pc.sleep(1.5);
  fx.state.uploadInProgress = true;
  step();
  EXPECT_EQ(clockRedraws, 0) << "the clock stands still during an upload";
  EXPECT_EQ(fx.pc.video().at(25, 2).ch, ' ');
  // No further sleep is needed: the refresh held back during the upload is still due.
  fx.state.uploadInProgress = false;
  step();
  EXPECT_EQ(clockRedraws, 1);
  EXPECT_EQ(fx.pc.video().at(25, 2).ch, 0xB3) << "the status summary is drawn";
  fx.settings[program::setting::kMenuBarUnlocked] = 1;  // unlocked bar: no clock
  fx.pc.sleep(1.5);
  step();
  EXPECT_EQ(clockRedraws, 1);
  // The bar is locked again so that the menu set alone holds the clock back.
  fx.settings[program::setting::kMenuBarUnlocked] = -1;
  fx.menus.menuSet = ui::kCommSet;  // the COMM bar has no clock
  fx.pc.sleep(1.5);
  step();
  EXPECT_EQ(clockRedraws, 1);
}

// The seconds restart at midnight, so 0.2 minus 86399.5 is negative and a plain comparison would
// hold the refresh back for almost a day. The true gaps are 0.7 and 1.0 seconds, so a refresh at
// either step is accepted; 1.6 is at least 1.1 seconds after both and must refresh.
TEST(TerminalStep, MidnightDoesNotStopTheRefresh) {
  TerminalFixture fx;
  ClockWatch clock{fx.pc.video()};
  clock.check();
  clock.redraws = 0;
  fx.state.lastRefreshTime = 86399.5;
  fx.pc.setClock(0.2);
  terminalStep(fx.ctx);
  fx.pc.setClock(0.5);
  terminalStep(fx.ctx);
  clock.check();
  EXPECT_GE(clock.redraws, 1);
  EXPECT_LE(fx.state.lastRefreshTime, 0.5);
  fx.pc.setClock(1.6);
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.state.lastRefreshTime, 1.6);
}

TEST(TerminalStep, PortMessagesShownAtTheRefresh) {
  TerminalFixture fx;
  fx.port.postMessage("COM1: /dev/ttyUSB0 disconnected");
  fx.port.setWaitingForDevice(true);
  fx.pc.sleep(1.5);
  terminalStep(fx.ctx);
  EXPECT_NE(fx.rowText(25).find("COM1: /dev/ttyUSB0 disconnected"), std::string::npos);
  // The next refresh gives the row back to the summary, which still says
  // the line is down until the device is back.
  fx.pc.sleep(1.1);
  terminalStep(fx.ctx);
  EXPECT_NE(fx.rowText(25).find("NOT CONNECTED"), std::string::npos) << fx.rowText(25);
  // The row changes only when a refresh draws it again, hence the sleep and the step.
  fx.port.setWaitingForDevice(false);
  fx.pc.sleep(1.1);
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.rowText(25).find("NOT CONNECTED"), std::string::npos) << fx.rowText(25);
}

TEST(TerminalStep, FullDiskReportedOnceAndCaptureEnds) {
  TerminalFixture fx;
  std::vector<std::string> messages;
  fx.errors.setMessageHook([&](std::string_view m) { messages.emplace_back(m); });
  // The sink now refuses each write. The first failure ends the capture, so 500 characters give
  // one message and not a row of them.
  fx.captureToString().full = true;
  fx.port.receive(std::string(500, 'x'));
  terminalStep(fx.ctx);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Disk full in C:.  Press any key to continue.");
  EXPECT_EQ(fx.errors.lastError(), 61);
  EXPECT_EQ(fx.settings[program::setting::kCaptureOn], -1);
  EXPECT_EQ(fx.state.captureIndicator, "CAPT OFF");
  terminalStep(fx.ctx);
  // From row 2, column 1, 500 characters fill six rows of 80 and 20 cells of row 8, so the last x
  // is in column 20 there.
  EXPECT_EQ(fx.pc.video().at(8, 20).ch, 'x') << "the terminal goes on showing what arrives";
}

// The result tells the caller whether the step had anything to do, here a received character.
TEST(TerminalStep, NothingReceivedNothingHappened) {
  TerminalFixture fx;
  EXPECT_FALSE(terminalStep(fx.ctx));
  fx.port.receive("a");
  EXPECT_TRUE(terminalStep(fx.ctx));
}

}  // namespace
}  // namespace terminal
