#include <gtest/gtest.h>

#include <algorithm>

#include "golden_screen.h"
#include "platform/headless_pc.h"
#include "ui/primitives.h"

namespace {

class SaveRegionTest : public testing::Test {
 protected:
  void SetUp() override {
    // A screen whose every cell differs from its neighbours.
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        pc.video().put(row, col, static_cast<std::uint8_t>('A' + (row + col) % 26),
                       static_cast<std::uint8_t>((row * 7 + col) & 0x7F));
      }
    }
  }
  void scribble(int top, int left, int bottom, int right, int attr) {
    DrawBox(tk, "", 1, top, left, bottom, right, attr, ui::Frame::Double, 0);
  }

  platform::HeadlessPc pc;
  ui::Toolkit tk{pc};
};

TEST_F(SaveRegionTest, BlockLayoutIsCellsThenTheTrailer) {
  ui::SaveArea area(64);
  pc.video().put(3, 5, 'x', 0x1E);
  SaveRegion(tk, 3, 5, 4, 7, area);  // 2 rows of 3 cells
  const auto& w = area.words();
  // In bytes: 12 for the six cells in words 1 to 6, and 6 for the trailer in words 7 to 9.
  EXPECT_EQ(w[0], 6 * 2 + 6);
  EXPECT_EQ(w[1], 0x1E00 | 'x');  // character low, attribute high
  EXPECT_EQ(w[4], pc.video().at(4, 5).attr << 8 | pc.video().at(4, 5).ch);
  // Corners count from zero with the row in the high byte: 3, 5 is stored as 2, 4 and 4, 7 as 3,
  // 6.
  EXPECT_EQ(w[7], 2 * 256 + 4);
  EXPECT_EQ(w[8], 3 * 256 + 6);
  EXPECT_EQ(w[9], 0);
}

TEST_F(SaveRegionTest, NestedSavesRestoreInReverseOrder) {
  const std::string original = goldenScreenText(pc.video());
  ui::SaveArea area(3000);
  SaveRegion(tk, 1, 1, 25, 80, area);
  scribble(2, 2, 20, 60, 0x1F);
  const std::string afterFirst = goldenScreenText(pc.video());
  SaveRegion(tk, 5, 10, 15, 40, area);
  scribble(6, 12, 14, 38, 0x4E);
  const std::string afterSecond = goldenScreenText(pc.video());
  SaveRegion(tk, 8, 15, 8, 16, area);
  scribble(8, 15, 8, 16, 0x70);

  // Each rectangle lies inside the one before, so another order would bring back cells that a
  // later scribble had changed.
  RestoreRegion(tk, area);
  EXPECT_EQ(goldenScreenText(pc.video()), afterSecond);
  RestoreRegion(tk, area);
  EXPECT_EQ(goldenScreenText(pc.video()), afterFirst);
  RestoreRegion(tk, area);
  EXPECT_EQ(goldenScreenText(pc.video()), original);
  EXPECT_EQ(area.top(), 0);
}

TEST_F(SaveRegionTest, RestoreOnAnEmptyStackDoesNothing) {
  const std::string original = goldenScreenText(pc.video());
  ui::SaveArea area(10);
  RestoreRegion(tk, area);
  EXPECT_EQ(goldenScreenText(pc.video()), original);
  EXPECT_TRUE(area.empty());
}

TEST_F(SaveRegionTest, AnOverflowingSaveGrowsTheAreaAndStillRestores) {
  const std::string original = goldenScreenText(pc.video());
  ui::SaveArea area(10);
  SaveRegion(tk, 1, 1, 25, 80, area);
  // 2000 cells, three trailer words and word 0 make 2004, far beyond the 10 asked for.
  EXPECT_GE(area.words().size(), 2004u);
  scribble(1, 1, 24, 78, 0x1F);
  RestoreRegion(tk, area);
  EXPECT_EQ(goldenScreenText(pc.video()), original);
}

TEST_F(SaveRegionTest, ScreenSaveStackIsSizedForTheRows) {
  EXPECT_EQ(tk.screenSaveStack.words().size(), 6145u);
  tk.setScreenRows(50);
  EXPECT_EQ(tk.screenSaveStack.words().size(), 12289u);
  EXPECT_EQ(tk.console.windowBottom(), 50);
  // The size goes in steps: 43 rows get as many words as 50.
  platform::HeadlessPc tall(43);
  EXPECT_EQ(ui::Toolkit(tall).screenSaveStack.words().size(), 12289u);
}

TEST_F(SaveRegionTest, CommonAreasAreEachUndoneByOneRestoreSaved) {
  const std::vector<platform::Cell> original = pc.video().cells();
  const auto sameRow = [&](int row) {
    // Rows of 80 cells follow one another, so row 24 starts at cell 23 * 80 = 1840.
    const auto first = original.begin() + (row - 1) * 80;
    return std::equal(first, first + 80, pc.video().cells().begin() + (row - 1) * 80);
  };
  tk.workCursor.row = 7;
  tk.workCursor.col = 9;
  tk.workBackground = 3;
  ui::SaveScreen(tk);
  ui::SaveBarLine(tk);
  ui::SaveBottomLines(tk);
  // Wipes every row, so each restore shows which rows it brought back: the bottom lines, then the
  // bar line, then the whole screen.
  pc.video().clear(0x1F);

  ui::RestoreSaved(tk);
  EXPECT_TRUE(sameRow(24) && sameRow(25));
  EXPECT_FALSE(sameRow(1));
  ui::RestoreSaved(tk);
  EXPECT_TRUE(sameRow(1));
  EXPECT_FALSE(sameRow(2));
  ui::RestoreSaved(tk);
  EXPECT_EQ(pc.video().cells(), original);
  EXPECT_TRUE(tk.screenSaveStack.empty());
  EXPECT_EQ(pc.video().cursorRow(), 7);
  EXPECT_EQ(pc.video().cursorCol(), 9);
  EXPECT_EQ(pc.video().borderColour(), 3);
}

}  // namespace
