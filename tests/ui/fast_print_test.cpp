/*
 * Checks text written straight to screen cells from a given row, column and attribute, including
 * wrapping and the end of the screen, and the adapter number reported for colour and monochrome
 * PCs.
 */
#include <gtest/gtest.h>

#include "platform/headless_pc.h"
#include "ui/primitives.h"

namespace {

TEST(FastPrintTest, WritesCellsAndWrapsPastColumn80) {
  platform::HeadlessPc pc;
  ui::Toolkit tk(pc);
  FastPrint(tk, "ABCDE", 3, 78, 0x1E);
  // A, B and C fill columns 78 to 80 and D and E go to row 4, whose column 3 keeps its old
  // attribute.
  EXPECT_EQ(pc.video().rowText(3).substr(77), "ABC");
  EXPECT_EQ(pc.video().rowText(4).substr(0, 3), "DE ");
  EXPECT_EQ(pc.video().at(4, 2).attr, 0x1E);
  EXPECT_EQ(pc.video().at(4, 3).attr, 0x07);
}

TEST(FastPrintTest, EmptyTextWritesNothing) {
  platform::HeadlessPc pc;
  ui::Toolkit tk(pc);
  const std::vector<platform::Cell> before = pc.video().cells();
  FastPrint(tk, "", 5, 5, 0x4F);
  EXPECT_EQ(pc.video().cells(), before);
}

TEST(FastPrintTest, TextRunningOffTheScreenIsDropped) {
  platform::HeadlessPc pc;
  ui::Toolkit tk(pc);
  FastPrint(tk, "XYZ", 25, 79, 0x70);
  // X and Y take the last two cells; Z has no row 26 to wrap to.
  EXPECT_EQ(pc.video().rowText(25).substr(78), "XY");
}

TEST(VideoAdapterTest, ReportsThePcAdapter) {
  platform::HeadlessPc colourPc(25, true);
  platform::HeadlessPc monoPc(25, false);
  ui::Toolkit colour(colourPc), mono(monoPc);
  EXPECT_EQ(VideoAdapter(colour), 4);
  EXPECT_EQ(VideoAdapter(mono), 0);
  EXPECT_EQ(mono.adapter, 0);
  EXPECT_FALSE(mono.colour);
}

}  // namespace
