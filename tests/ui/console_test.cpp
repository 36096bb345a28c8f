/*
 * Drives a console over a 25-row video memory and checks where text lands, which attribute it gets
 * and where the cursor ends. The fixture builds the video memory before the console because the
 * console is constructed from it. Window tests put marker characters outside the window to prove
 * that scrolling and clearing stay inside.
 */
#include <gtest/gtest.h>

#include "platform/video_memory.h"
#include "ui/console.h"

namespace {

class ConsoleTest : public testing::Test {
 protected:
  platform::VideoMemory video{25};
  ui::Console console{video};
};

TEST_F(ConsoleTest, PrintsInThePrintColoursAndFollowsCrLf) {
  console.setColours(14, 1);
  console.locate(3, 5);
  console.print("ab\r\ncd");
  EXPECT_EQ(video.rowText(3).substr(4, 2), "ab");
  EXPECT_EQ(video.rowText(4).substr(0, 2), "cd");
  EXPECT_EQ(video.at(4, 1).attr, 0x1E);
  EXPECT_EQ(console.row(), 4);
  EXPECT_EQ(console.col(), 3);
}

TEST_F(ConsoleTest, ACharacterInColumn80Wraps) {
  console.locate(5, 79);
  console.print("xyz");
  // x takes column 79 and y column 80, so z starts row 6 and leaves the cursor in column 2.
  EXPECT_EQ(video.at(5, 80).ch, 'y');
  EXPECT_EQ(video.at(6, 1).ch, 'z');
  EXPECT_EQ(console.row(), 6);
  EXPECT_EQ(console.col(), 2);
}

TEST_F(ConsoleTest, PrintingPastTheWindowScrollsOnlyTheWindow) {
  video.put(1, 1, 'B', 0x70);
  video.put(25, 1, 'S', 0x70);
  console.setWindow(2, 24);
  console.setColours(7, 1);
  console.locate(2, 1);
  console.print("top");
  console.locate(24, 1);
  console.printLine("last");
  // The line break on row 24, the window's last, moves everything up one row, so "last" ends on
  // row 23. The new blank row takes the current print colours, 1 * 16 + 7 = 0x17.
  EXPECT_EQ(video.rowText(23).substr(0, 4), "last");
  EXPECT_EQ(video.rowText(24), std::string(80, ' '));
  EXPECT_EQ(video.at(24, 1).attr, 0x17);
  EXPECT_EQ(video.rowText(2).substr(0, 3), "   ");  // "top" scrolled out of the window
  EXPECT_EQ(video.at(1, 1).ch, 'B');
  EXPECT_EQ(video.at(25, 1).ch, 'S');
  EXPECT_EQ(console.row(), 24);
  EXPECT_EQ(console.col(), 1);
}

TEST_F(ConsoleTest, SettingTheWindowBringsAnOutsideCursorIn) {
  console.locate(25, 10);
  console.setWindow(2, 24);
  // Row 25 lies outside 2 to 24, so the cursor goes to the window's first cell; row 10 lies inside
  // and stays.
  EXPECT_EQ(console.row(), 2);
  EXPECT_EQ(console.col(), 1);
  console.locate(10, 10);
  console.setWindow(2, 20);
  EXPECT_EQ(console.row(), 10);
}

TEST_F(ConsoleTest, ClearWindowBlanksOnlyTheWindow) {
  video.put(1, 1, 'B', 0x70);
  console.setWindow(2, 24);
  console.setColours(15, 4);
  console.clearWindow();
  EXPECT_EQ(video.at(2, 1).attr, 0x4F);
  EXPECT_EQ(video.at(24, 80).attr, 0x4F);
  EXPECT_EQ(video.at(25, 80).attr, 0x07);
  EXPECT_EQ(video.at(1, 1).ch, 'B');
  EXPECT_EQ(console.row(), 2);
}

}  // namespace
