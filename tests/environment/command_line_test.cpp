/*
 * Turns literal command lines into settings and checks the tree sizes, the switches and the screen
 * rows they lead to. The row test passes the parsed result on to chooseScreenRows together with an
 * adapter number.
 */
#include "environment/command_line.h"

#include <gtest/gtest.h>

namespace environment {
namespace {

struct CapacityCase {
  const char* line;
  int capacity;
  int pageSize;
};

TEST(CommandLine, TreeCapacityAndPageSize) {
  // The sign after /D is dropped, the number rounded and held to 1 to 5000, so -6000 gives 5000
  // and 12.6 gives 13. *ET* overrides /D.
  const CapacityCase cases[] = {
      {"", 500, 300},        {"/D0", 1, 300},          {"/D9999", 5000, 300}, {"/D-6000", 5000, 300},
      {"/D-20", 20, 300},    {"/DX", 1, 300},          {"/d123", 123, 300},   {"/D12.6", 13, 300},
      {"/D 7 /BW", 7, 300},  {"*ET*", 50, 50},         {"/D900 *et*", 50, 50},
  };
  for (const auto& c : cases) {
    const auto s = parseCommandLine(c.line);
    EXPECT_EQ(s.treeCapacity, c.capacity) << c.line;
    EXPECT_EQ(s.treePageSize, c.pageSize) << c.line;
  }
}

TEST(CommandLine, SwitchesAnywhereInAnyCase) {
  const auto s = parseCommandLine("/bw/rs");
  EXPECT_TRUE(s.monochrome);
  EXPECT_TRUE(s.noAboutBox);
  EXPECT_FALSE(s.lcd);
  EXPECT_FALSE(s.ignoreMouse);

  const auto all = parseCommandLine("x/LCDy /im /LM/43/50 /ns");
  EXPECT_TRUE(all.lcd);
  EXPECT_TRUE(all.ignoreMouse);
  EXPECT_TRUE(all.liteMode);
  EXPECT_TRUE(all.rows43);
  EXPECT_TRUE(all.rows50);
  EXPECT_TRUE(all.unsortedTree);
}

TEST(CommandLine, ScreenRowsDependOnTheAdapter) {
  // /50 gives 50 rows on adapter 4 but 25 on adapter 3, and it wins over /43 there.
  struct Case {
    const char* line;
    int adapter;
    int rows;
  } const cases[] = {
      {"/43", 2, 25}, {"/43", 0, 25}, {"/50", 3, 25}, {"/43", 3, 43},
      {"/43 /50", 4, 50}, {"/50", 4, 50}, {"", 4, 25},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chooseScreenRows(parseCommandLine(c.line), c.adapter), c.rows) << c.line << " on " << c.adapter;
}

}  // namespace
}  // namespace environment
