#include <gtest/gtest.h>

#include "golden_screen.h"
#include "platform/headless_pc.h"
#include "ui/primitives.h"

namespace {

using platform::HeadlessPc;

using ui::Frame;

struct BoxCase {
  const char* title;
  int titlePos, top, left, bottom, right, attr;
  Frame frame;
  int shadow;
};

// Every frame style, titles at both positions (0 acts as 1), with and
// without shadow, a box of one row, and a shadowed box ending in column 78.
constexpr BoxCase kBoxes[] = {
    {"Blank", 1, 2, 2, 6, 20, 0x1F, Frame::Blank, 4},
    {"Double", 2, 2, 26, 6, 46, 0x70, Frame::Double, 4},
    {"Single", 1, 2, 52, 6, 72, 0x4E, Frame::Single, 0},
    {"Mixed", 2, 10, 2, 14, 20, 0x1F, Frame::DoubleHorizontal, 4},
    {"Other", 0, 10, 26, 14, 46, 0x2F, Frame::DoubleVertical, 4},
    {"Solid", 2, 10, 52, 14, 72, 0x70, Frame::Solid, 4},
    {"", 1, 18, 2, 18, 30, 0x1F, Frame::Double, 0},
    {"Edge", 2, 17, 50, 21, 78, 0x3F, Frame::Single, 4},
};

class BoxTest : public testing::Test {
 protected:
  void fillBackground() {
    for (int row = 1; row <= pc.video().rows(); ++row) FastPrint(tk, std::string(80, '.'), row, 1, 0x07);
  }
  void draw(const BoxCase& b) {
    DrawBox(tk, b.title, b.titlePos, b.top, b.left, b.bottom, b.right, b.attr, b.frame, b.shadow);
  }

  HeadlessPc pc;
  ui::Toolkit tk{pc};
};

TEST_F(BoxTest, FrameStylesTitlesAndShadowsMatchTheGoldenScreen) {
  fillBackground();
  for (const BoxCase& b : kBoxes) draw(b);
  EXPECT_TRUE(matchesGoldenScreen(pc.video(), "boxes"));
}

TEST_F(BoxTest, ShadowOfABoxEndingInColumn78StaysOnItsRows) {
  fillBackground();
  draw(kBoxes[7]);
  const auto& video = pc.video();
  EXPECT_EQ(video.at(22, 80).attr, 0x08);  // bottom shadow reaches column 80
  EXPECT_EQ(video.at(22, 80).ch, '.');     // only the attribute changes
  EXPECT_EQ(video.at(18, 79).attr, 0x08);
  EXPECT_EQ(video.at(17, 79).attr, 0x07);  // no shadow beside the top row
  EXPECT_EQ(video.at(23, 1).attr, 0x07);   // nothing wraps into the next row
}

TEST_F(BoxTest, SaveAndDrawBoxIsUndoneWithItsShadowByOneRestore) {
  fillBackground();
  const std::string before = goldenScreenText(pc.video());
  ui::SaveArea area(100);
  SaveAndDrawBox(tk, "Edge", 1, 17, 50, 21, 78, 0x3F, Frame::Single, 4, area);
  EXPECT_EQ(area.top(), (6 * 31 + 3) * 2);  // 5 rows + shadow row, 29 columns + 2 of shadow
  RestoreRegion(tk, area);
  EXPECT_TRUE(area.empty());
  EXPECT_EQ(goldenScreenText(pc.video()), before);
}

TEST_F(BoxTest, DrawingPacesTheClearAndLeavesThePointerAsItWas) {
  tk.mouseFlag = 1;
  MouseShow(tk, 1);
  const double start = pc.secondsSinceMidnight();
  draw(kBoxes[0]);
  EXPECT_GT(pc.secondsSinceMidnight(), start);  // the rows are paced by real sleeps
  EXPECT_LT(pc.secondsSinceMidnight() - start, 0.030);
  EXPECT_TRUE(pc.mouse().pointerShown());
}

}  // namespace
