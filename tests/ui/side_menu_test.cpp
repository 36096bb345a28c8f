#include "ui/side_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "golden_screen.h"
#include "widget_bench.h"

namespace ui::test {
namespace {

// Two buttons, "NEXT" on row 5 and "EXIT" on row 7, from column 62, six
// cells wide (the longest item + 2), in a box from column 60 to 75.
constexpr int kTop = 3, kLeft = 60, kBottom = 9, kRight = 75;
constexpr int kBoxAttr = 0x71, kButtonAttr = 0x20, kHighlightColour = 0x0F, kHotAttr = 0x2E;
constexpr int kSelectedAttr = 0x2F;

const std::vector<std::string> kItems = {"NEXT", "EXIT"};
const std::vector<int> kHot = {1, 1};

int runSide(WidgetBench& bench, int start, int buttonAttr = kButtonAttr) {
  return SIDEMENU(bench.tk,
                  {.top = kTop,
                   .left = kLeft,
                   .bottom = kBottom,
                   .right = kRight,
                   .title = "Edit",
                   .boxAttr = kBoxAttr,
                   .buttonAttr = buttonAttr,
                   .highlightColour = kHighlightColour,
                   .hotAttr = kHotAttr,
                   .drawBox = true,
                   .shadow = 4,
                   .mouseFlag = bench.mouseFlag,
                   .start = start},
                  kItems, kHot);
}

TEST(Sidemenu, KeysHotLettersAndClicks) {
  const ChoiceCase cases[] = {
      {"e chooses EXIT by its hot letter", false, 1, [](WidgetBench& b) { b.keys({'e'}); }, 2},
      {"an upper-case hot letter too", false, 2, [](WidgetBench& b) { b.keys({'N'}); }, 1},
      {"Enter chooses the start button", false, 2, [](WidgetBench& b) { b.keys({kEnter}); }, 2},
      {"Down wraps to the first button", false, 1, [](WidgetBench& b) { b.keys({kDown, kDown, kEnter}); }, 1},
      {"Up wraps to the last button", false, 1, [](WidgetBench& b) { b.keys({kUp, kEnter}); }, 2},
      {"other keys are ignored", false, 1, [](WidgetBench& b) { b.keys({'x', kLeft, kEnter}); }, 1},
      {"Esc cancels", false, 1, [](WidgetBench& b) { b.keys({kDown, kEsc}); }, 0},
      {"a start out of range begins at 1", false, 9, [](WidgetBench& b) { b.keys({kEnter}); }, 1},
      {"a click on a button chooses it", true, 1, [](WidgetBench& b) { b.pc.click(7, 64); }, 2},
      {"a click beside the buttons inside the box", true, 2, [](WidgetBench& b) { b.pc.click(5, 73); }, 1},
      {"a click on the row between buttons is ignored", true, 1,
       [](WidgetBench& b) {
         b.pc.click(6, 64);
         b.keys({kEsc});
       },
       0},
      {"a click on the box's side is ignored", true, 1,
       [](WidgetBench& b) {
         b.pc.click(7, kRight);
         b.keys({kEnter});
       },
       1},
  };
  expectChoices(cases, [](WidgetBench& bench, int start) { return runSide(bench, start); });
}

TEST(Sidemenu, DrawsRaisedButtonsWithHotLetters) {
  WidgetBench bench(true);
  platform::VideoMemory shown;
  bench.picture(shown);
  bench.keys({'e'});
  EXPECT_EQ(runSide(bench, 1), 2);
  EXPECT_TRUE(matchesGoldenScreen(shown, "sidemenu_buttons"));
  EXPECT_TRUE(bench.pc.mouse().pointerShown()) << "the pointer is shown again";
  // Chosen: EXIT keeps its marks, no hot letter keeps its colour.
  const platform::VideoMemory& after = bench.pc.video();
  EXPECT_EQ(after.at(7, 62).ch, 0x10);
  EXPECT_EQ(after.at(7, 67).ch, 0x11);
  EXPECT_EQ(after.at(7, 63).attr, kSelectedAttr);
  EXPECT_EQ(after.at(5, 63).attr, kButtonAttr);
  EXPECT_EQ(after.at(5, 62).ch, ' ');
}

TEST(Sidemenu, EscLeavesNoSelectionMarkNorHotColour) {
  WidgetBench bench(false);
  bench.keys({kDown, kEsc});
  EXPECT_EQ(runSide(bench, 1), 0);
  const platform::VideoMemory& after = bench.pc.video();
  for (const int row : {5, 7}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(cells(after, row, 62, 6), row == 5 ? " NEXT " : " EXIT ");
    for (int col = 62; col <= 67; ++col) EXPECT_EQ(after.at(row, col).attr, kButtonAttr);
  }
}

TEST(Sidemenu, NoRaisedLookOnABlackButtonBackground) {
  WidgetBench bench(false);
  bench.keys({kEsc});
  runSide(bench, 1, 0x07);
  EXPECT_EQ(bench.pc.video().at(6, 62).ch, ' ') << "no half blocks under the button";
  EXPECT_EQ(bench.pc.video().at(5, 68).ch, ' ');
}

}  // namespace
}  // namespace ui::test
