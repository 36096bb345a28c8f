/*
 * Checks the menu bar on row 1: the message field at its right end, the highlighted title, the
 * redraw, and the test for whether the user is asking for the menu. The functions share a Toolkit,
 * whose bar text, colours and mouse flag must be set before the call, and the results are read
 * back from the video memory cell by cell or against a golden screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "golden_screen.h"
#include "platform/headless_pc.h"
#include "ui/primitives.h"

namespace {

using platform::HeadlessPc;

// With the blank on either side, the titles run from column 3, before File, to column 63, after
// Help. The rest is filled up to 80 columns.
const std::string kMainBar = [] {
  std::string bar = "   File  Edit  Utilities  Terminal  Opts  Paths  CPU/MCU  Help";
  bar.resize(80, ' ');
  return bar;
}();

std::string messageCells(HeadlessPc& pc) { return pc.video().rowText(1).substr(57, 22); }

TEST(ShowBarMessageTest, PadsAndCutsTheMessageToTheField) {
  struct Case {
    std::string message, shown;
  } const cases[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "BCDEFGHIJKLMNOPQRSTUVW"},  // 25: characters 2 to 23
      {"", std::string(22, ' ')},
      {"Paths", std::string(8, ' ') + "Paths" + std::string(9, ' ')},
      {"Set Screen Colors", "  Set Screen Colors   "},
      {"1234567890123456789012", "1234567890123456789012"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("message \"" + c.message + "\"");
    HeadlessPc pc;
    ui::Toolkit tk(pc);
    ui::ShowBarMessage(tk, c.message);
    EXPECT_EQ(messageCells(pc), c.shown);
    EXPECT_EQ(pc.video().at(1, 57).ch, ' ');
    EXPECT_EQ(pc.video().at(1, 80).attr, 0x07);  // the field ends at column 79
    EXPECT_FALSE(pc.video().cursorVisible());
  }
}

TEST(ShowBarMessageTest, AttributeFollowsTheDisplay) {
  struct Case {
    const char* name;
    bool colour, lcd;
    int attr;
  } const cases[] = {
      {"colour: bright white on light red", true, false, 0xCF},
      {"monochrome", false, false, 0x8F},
      {"LCD, colour", true, true, 0x8F},
      {"LCD, monochrome", false, true, 0x8F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessPc pc(25, c.colour);
    ui::Toolkit tk(pc);
    tk.lcd = c.lcd;
    // The colour table is computed again because the toolkit was built before the LCD flag was
    // set. LCD outweighs colour: both LCD cases expect the monochrome attribute.
    tk.colours = ui::namedColours(c.colour, c.lcd);
    ui::ShowBarMessage(tk, "x");
    for (int col = 58; col <= 79; ++col) EXPECT_EQ(pc.video().at(1, col).attr, c.attr) << "column " << col;
  }
}

class MenuBarRequestedTest : public testing::Test {
 protected:
  // Presses the button and asks at once, with no release, so the button is still down when the bar
  // is examined. The answer is -1 for a request and 0 for none.
  int requestWithLeftButtonAt(int row, int col) {
    pc.mouse().buttonEvent(0, true, row, col);
    return ui::MenuBarRequested(tk);
  }

  void SetUp() override {
    tk.mouseFlag = 1;
    tk.menuBarText = kMainBar;
  }

  HeadlessPc pc;
  ui::Toolkit tk{pc};
};

TEST_F(MenuBarRequestedTest, LeftButtonAloneOnRowOneOverTheTitles) {
  for (int col = 1; col <= 80; ++col) {
    const int expected = col >= 3 && col <= 63 ? -1 : 0;
    EXPECT_EQ(requestWithLeftButtonAt(1, col), expected) << "column " << col;
  }
}

TEST_F(MenuBarRequestedTest, BothButtonsDownIsNoRequest) {
  // Button 1 goes down first and stays down, so the helper's press of button 0 makes two.
  pc.mouse().buttonEvent(1, true, 1, 10);
  EXPECT_EQ(requestWithLeftButtonAt(1, 10), 0);
}

TEST_F(MenuBarRequestedTest, LeftButtonOnAnotherRowIsNoRequest) { EXPECT_EQ(requestWithLeftButtonAt(2, 10), 0); }

TEST_F(MenuBarRequestedTest, AltHeldIsARequestAnywhereAndEmptiesTheBuffer) {
  // The pointer is far from the bar and no button is pressed, so the request can come from Alt
  // alone.
  pc.mouse().moveTo(12, 70);
  pc.keyboard().pushAscii('q');
  pc.keyboard().requestMenuBar();
  EXPECT_EQ(ui::MenuBarRequested(tk), -1);
  EXPECT_FALSE(pc.keyboard().waiting());
  EXPECT_TRUE(pc.mouse().pointerShown());
}

TEST_F(MenuBarRequestedTest, NoRequestKeepsTypedKeys) {
  pc.keyboard().pushAscii('q');
  EXPECT_EQ(ui::MenuBarRequested(tk), 0);
  EXPECT_TRUE(pc.keyboard().waiting());
}

TEST_F(MenuBarRequestedTest, WithoutMouseSupportOnlyAltCounts) {
  tk.mouseFlag = 0;
  EXPECT_EQ(requestWithLeftButtonAt(1, 10), 0);
  pc.keyboard().requestMenuBar();
  EXPECT_EQ(ui::MenuBarRequested(tk), -1);
}

TEST(BarLineTest, HighlightBarTitleMatchesTheGoldenScreen) {
  HeadlessPc pc;
  ui::Toolkit tk(pc);
  tk.menuBarText = kMainBar;
  ui::HighlightBarTitle(tk, " Paths ", "Select Path");
  EXPECT_TRUE(matchesGoldenScreen(pc.video(), "bar_highlight"));
}

TEST(BarLineTest, HighlightWithoutMessageLeavesTheFieldAsBarText) {
  HeadlessPc pc;
  ui::Toolkit tk(pc);
  tk.menuBarText = kMainBar;
  // The title is given with its blanks, so the highlight covers columns 58 to 63, which also
  // belong to the message field. An empty message must leave them alone.
  ui::HighlightBarTitle(tk, " Help ", "");
  EXPECT_EQ(pc.video().rowText(1), kMainBar);
  for (int col = 1; col <= 80; ++col) {
    EXPECT_EQ(pc.video().at(1, col).attr, col >= 58 && col <= 63 ? 0x4E : 0x70) << "column " << col;
  }
}

TEST(BarLineTest, RedrawMenuBarPrintsTheBarAndGivesTheCursorBack) {
  HeadlessPc pc;
  ui::Toolkit tk(pc);
  tk.menuBarText = kMainBar;
  // Background 1 and foreground 14 combine to 1 * 16 + 14 = 0x1E, the console attribute expected
  // after the redraw.
  tk.workForeground = 14;
  tk.workBackground = 1;
  tk.workCursor.row = 12;
  tk.workCursor.col = 33;
  pc.video().put(2, 1, 'T', 0x1E);  // the terminal's first row is not touched
  ui::RedrawMenuBar(tk);
  EXPECT_EQ(pc.video().rowText(1), kMainBar);
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(pc.video().at(1, col).attr, 0x70) << "column " << col;
  EXPECT_EQ(pc.video().at(2, 1).ch, 'T');
  EXPECT_EQ(pc.video().cursorRow(), 12);
  EXPECT_EQ(pc.video().cursorCol(), 33);
  EXPECT_FALSE(pc.video().cursorVisible());
  EXPECT_EQ(tk.console.attribute(), 0x1E);
  EXPECT_EQ(pc.video().borderColour(), 1);
}

}  // namespace
