/*
 * Checks the 16-entry colour table chosen by the colour and LCD flags, and the work colours taken
 * from marked list settings. The palette tests call plain functions, while the others build a
 * headless PC and a toolkit, fill a settings table, apply it and read back the toolkit, the
 * console and the screen cells. Screen rows and columns count from 1.
 */
#include <gtest/gtest.h>

#include "platform/headless_pc.h"
#include "program/work_colours.h"
#include "ui/colours.h"
#include "ui/primitives.h"

namespace {

using ui::NamedColours;

TEST(NamedColoursTest, ValuesForEachDisplay) {
  struct Case {
    const char* name;
    bool colour, lcd;
    NamedColours expected;
  } const cases[] = {
      {"colour", true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"monochrome", false, false, {0, 0, 7, 7, 0, 0, 0, 7, 8, 15, 0, 0, 8, 0, 15, 15}},
      {"colour LCD", true, true, {0, 0, 5, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 7, 12}},
      {"monochrome LCD", false, true, {0, 0, 5, 7, 0, 0, 0, 7, 8, 15, 0, 0, 8, 0, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::namedColours(c.colour, c.lcd), c.expected);
  }
}

TEST(NamedColoursTest, AttributeIsBackgroundTimes16PlusForeground) {
  EXPECT_EQ(ui::on(1, 7), 0x71);    // BLUE on WHITE
  EXPECT_EQ(ui::on(15, 12), 0xCF);  // a bright background sets the top bit
  EXPECT_EQ(ui::on(4, 15), 0xF4);
}

TEST(ApplyWorkColoursTest, MarkedListEntriesRepaintTheWorkRows) {
  platform::HeadlessPc pc;
  ui::Toolkit tk(pc);
  tk.mouseFlag = 1;
  MouseShow(tk, 1);
  program::SettingsTable settings;
  // Settings 122 to 137 stand for foregrounds 0 to 15 and 138 to 145 for backgrounds 0 to 7. A 2
  // marks an entry and -2 leaves it unmarked.
  for (int n = 122; n <= 145; ++n) settings[n] = -2;
  settings[122 + 14] = 2;  // foreground 14
  settings[138 + 1] = 2;   // background 1
  settings[138 + 4] = 2;   // ... and 4: the last mark counts
  // Rows 1 and 25 get attributes of their own first, so a repaint that strays outside rows 2 to 24
  // shows up.
  pc.video().put(1, 1, 'B', 0x70);
  pc.video().put(25, 1, 'S', 0x4F);
  pc.video().put(10, 40, 'x', 0x07);
  program::ApplyWorkColours(tk, settings);
  EXPECT_EQ(tk.workForeground, 14);
  EXPECT_EQ(tk.workBackground, 4);
  // Background 4 times 16 plus foreground 14 gives 0x4E, checked at two opposite corners of the
  // work area.
  EXPECT_EQ(pc.video().at(2, 1).attr, 0x4E);
  EXPECT_EQ(pc.video().at(24, 80).attr, 0x4E);
  EXPECT_EQ(pc.video().at(10, 40).ch, 'x');  // characters stay
  EXPECT_EQ(pc.video().at(1, 1).attr, 0x70);  // bar and status line untouched
  EXPECT_EQ(pc.video().at(25, 1).attr, 0x4F);
  EXPECT_EQ(pc.video().borderColour(), 4);
  EXPECT_EQ(tk.console.attribute(), 0x4E);
  EXPECT_EQ(tk.console.windowTop(), 2);
  EXPECT_EQ(tk.console.windowBottom(), 24);
  EXPECT_TRUE(pc.mouse().pointerShown());
}

TEST(ApplyWorkColoursTest, NoMarkKeepsTheColours) {
  platform::HeadlessPc pc;
  ui::Toolkit tk(pc);
  program::SettingsTable settings;
  program::ApplyWorkColours(tk, settings);
  EXPECT_EQ(tk.workForeground, 7);
  EXPECT_EQ(tk.workBackground, 0);
}

}  // namespace
