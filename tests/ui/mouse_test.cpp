#include "ui/mouse.h"

#include <gtest/gtest.h>

#include "platform/headless_pc.h"
#include "ui/primitives.h"

namespace {

using platform::HeadlessPc;

TEST(MouseTest, MouseInitFindsTheDriverAndSetsTheLimits) {
  HeadlessPc pc(43);
  ui::Toolkit tk(pc);
  tk.mouseFlag = 1;
  ui::MouseInit(tk);
  EXPECT_EQ(tk.mouseFlag, 1);
  pc.mouse().moveTo(60, 90);  // beyond the screen: held at the last cell
  EXPECT_EQ(pc.mouse().pointerRow(), 43);
  EXPECT_EQ(pc.mouse().pointerCol(), 80);
  EXPECT_EQ(pc.mouse().textCursorScreenMask(), 0x77FF);
  EXPECT_EQ(pc.mouse().textCursorMask(), 0x7700);
}

TEST(MouseTest, MouseInitWithoutDriverClearsTheFlag) {
  HeadlessPc pc(25, true, false);
  ui::Toolkit tk(pc);
  tk.mouseFlag = 1;
  ui::MouseInit(tk);
  EXPECT_EQ(tk.mouseFlag, 0);
}

TEST(MouseTest, IgnoredMouseIsNeverCalled) {
  HeadlessPc pc;
  ui::Toolkit tk(pc);
  pc.mouse().buttonEvent(platform::MouseDriver::kLeft, true, 1, 1);  // a reset would forget this press
  tk.mouseFlag = 0;  // the start-up's "ignore the mouse" switch
  ui::MouseInit(tk);
  EXPECT_EQ(tk.mouseFlag, 0);
  EXPECT_EQ(pc.mouse().takePresses(platform::MouseDriver::kLeft).count, 1) << "the driver was reset";
  EXPECT_EQ(pc.mouse().status().at.x, 0) << "the driver was given the screen's limits";
  ui::MouseShow(tk, 0);
  EXPECT_FALSE(pc.mouse().pointerShown());
}

TEST(MouseTest, WritesLeaveTheShownPointerShown) {
  HeadlessPc pc;
  ui::Toolkit tk(pc);
  tk.mouseFlag = 1;
  ui::MouseShow(tk, 1);
  ui::FastPrint(tk, "x", 1, 1, 7);
  ui::SaveArea area(50);
  ui::SaveAndDrawBox(tk, "t", 1, 2, 2, 5, 10, 0x1F, ui::Frame::Double, 4, area);
  ui::RestoreRegion(tk, area);
  EXPECT_TRUE(pc.mouse().pointerShown());
  ui::MouseHide(tk, 1);  // a caller's own hide stays in force through the writes
  ui::FastPrint(tk, "x", 1, 1, 7);
  EXPECT_FALSE(pc.mouse().pointerShown());
}

}  // namespace
