/*
 * Runs the terminal's menu actions on the fixture and checks that the setting, the window and the
 * screen change together. Where an action moves the window, received bytes are then put through
 * terminalStep, which shows that the new bounds are used and not just stored. Keys and bytes must
 * be queued before the call that consumes them.
 */
#include "terminal/terminal_actions.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "terminal/terminal_step.h"
#include "terminal_fixture.h"

namespace terminal {
namespace {

using testing::TerminalFixture;

// Esc is an answer too: the current mode is the highlighted one, so it comes back unchanged. The
// item is 1 for modes 1 to 3 and -1 for mode 0.
TEST(TerminalActions, AddLinefeedsDialog) {
  const struct {
    const char* name;
    int modeBefore;
    const char* keys;
    int mode;       // setting 199 afterwards
    int itemState;  // setting 45 and the menu item
  } cases[] = {
      {"BOTH by its hot letter", 0, "b", 3, 1},
      {"INCOMING", 2, "i", 1, 1},
      {"NEITHER unchecks", 3, "n", 0, -1},
      {"Esc keeps the highlighted current mode", 2, "\x1b", 2, 1},
      {"Esc with mode 0 answers NEITHER", 0, "\x1b", 0, -1},
  };
  for (const auto& c : cases) {
    TerminalFixture fx;
    fx.settings[program::setting::kAddLinefeedMode] = static_cast<std::int16_t>(c.modeBefore);
    // The marker on row 1 shows whether the dialog leaves that row as it found it.
    for (int col = 1; col <= 80; ++col) fx.pc.video().put(1, col, 'M', 0x70);
    fx.pc.type(c.keys);
    addLinefeeds(fx.ctx);
    EXPECT_EQ(fx.settings[program::setting::kAddLinefeedMode], c.mode) << c.name;
    EXPECT_EQ(fx.settings[program::setting::kAddLinefeedsItem], c.itemState) << c.name;
    EXPECT_EQ(fx.menus.itemState[program::menu::kTerminal][kAddLinefeedsMenuItem], c.itemState) << c.name;
    EXPECT_EQ(fx.rowText(1), std::string(80, 'M')) << c.name;
  }
}

TEST(TerminalActions, UnlockMenuBarGivesRowOneToTheTerminal) {
  TerminalFixture fx;
  fx.tk.menuBarText = "  File  Edit";
  for (int col = 1; col <= 80; ++col) fx.pc.video().put(1, col, 'M', 0x70);
  unlockMenuBar(fx.ctx, 1);
  EXPECT_EQ(fx.settings[program::setting::kMenuBarUnlocked], 1);
  EXPECT_EQ(fx.state.window.top, 1);
  EXPECT_EQ(fx.rowText(1), std::string(80, ' '));
  // Row 1 is a legal target now that the window starts there; with the bar locked it would be
  // raised to 2.
  fx.port.receive("\x1b[1;1Hx");
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.pc.video().at(1, 1).ch, 'x') << "the board can write on row 1";

  fx.at(1, 5);
  unlockMenuBar(fx.ctx, -1);
  EXPECT_EQ(fx.settings[program::setting::kMenuBarUnlocked], -1);
  EXPECT_EQ(fx.state.window.top, 2);
  EXPECT_EQ(fx.tk.workCursor.row, 2) << "the cursor leaves row 1";
  EXPECT_EQ(fx.rowText(1).substr(0, 12), "  File  Edit");
}

TEST(TerminalActions, DisplayStatusLine) {
  TerminalFixture fx;
  fx.at(24, 3);
  displayStatusLine(fx.ctx, -1);
  EXPECT_EQ(fx.settings[program::setting::kStatusLineShown], -1);
  EXPECT_EQ(fx.state.window.bottom, 25);
  EXPECT_EQ(fx.rowText(25), std::string(80, ' '));
  // From row 24 the linefeed reaches row 25 without a scroll, because the window now ends there.
  fx.port.receive("\r\n+");
  terminalStep(fx.ctx);
  EXPECT_EQ(fx.pc.video().at(25, 1).ch, '+') << "the freed last row belongs to the window";

  displayStatusLine(fx.ctx, 1);
  EXPECT_EQ(fx.settings[program::setting::kStatusLineShown], 1);
  EXPECT_EQ(fx.state.window.bottom, 24);
  // Column 1 is the summary's leading space, so its first bar is in column 2.
  EXPECT_EQ(fx.pc.video().at(25, 2).ch, 0xB3) << "the summary takes the last row";
  EXPECT_EQ(fx.tk.workCursor.row, 24) << "the window scrolled up first";
  EXPECT_EQ(fx.pc.video().at(24, 1).ch, '+');
}

}  // namespace
}  // namespace terminal
