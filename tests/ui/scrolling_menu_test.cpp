#include "ui/scrolling_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "golden_screen.h"
#include "ui/list_items.h"
#include "widget_bench.h"

namespace ui::test {
namespace {

// A window of 10 rows over 30 files: item rows 6..15, the scroll bar on
// column 49 (up arrow 6, track 7..14, down arrow 15), the hidden-item marks
// from column 28 on the rule (row 5) and on the bottom frame (row 16).
constexpr int kTop = 3, kLeft = 10, kWidth = 40, kRows = 10;
constexpr int kRight = kLeft + kWidth - 1;
constexpr int kBottom = kTop + kRows + 3;
constexpr int kNormal = 0x71, kHighlight = 0x4E, kTitleAttr = 0x0F;

std::vector<std::string> files(int count) {
  std::vector<std::string> items;
  for (int k = 1; k <= count; ++k) items.push_back((k < 10 ? "FILE0" : "FILE") + std::to_string(k) + ".ASM");
  return items;
}

struct MenuRun {
  int choice;
  int rows;
  std::vector<std::string> items;
};

MenuRun runMenu(WidgetBench& bench, int count, int rows = kRows, int choiceIn = 0) {
  MenuRun run{choiceIn, rows, files(count)};
  std::string title = "Files";
  SCRLMENU(bench.tk, title, kTop, kLeft, run.rows, kWidth, count, run.items, kNormal, kHighlight, kTitleAttr, 4,
           bench.mouseFlag, run.choice);
  return run;
}

struct Case {
  const char* name;
  bool mouse;
  std::function<void(WidgetBench&)> script;
  int lowest;   // the choice expected, or the lowest one allowed
  int highest;  // 0: exactly `lowest`
};

TEST(Scrlmenu, KeysAndMouseOverThirtyItems) {
  const auto keys = [](std::vector<int> codes) {
    return [codes](WidgetBench& b) { b.keys(codes); };
  };
  const Case cases[] = {
      {"Enter takes item 1", false, keys({kEnter}), 1, 0},
      {"Down twice", false, keys({kDown, kDown, kEnter}), 3, 0},
      {"Up at the top stays", false, keys({kUp, kEnter}), 1, 0},
      {"Down past the window", false, keys({kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kEnter}), 11, 0},
      {"End", false, keys({kEnd, kEnter}), 30, 0},
      {"Down at the end stays on 30", false, keys({kEnd, kDown, kEnter}), 30, 0},
      {"PgUp from the end", false, keys({kEnd, kPgUp, kEnter}), 20, 0},
      {"PgDn", false, keys({kPgDn, kEnter}), 11, 0},
      {"PgDn stops at the last item", false, keys({kPgDn, kPgDn, kPgDn, kEnter}), 30, 0},
      {"PgUp at the top", false, keys({kDown, kPgUp, kEnter}), 1, 0},
      {"Home", false, keys({kEnd, kHome, kEnter}), 1, 0},
      {"Esc cancels", false, keys({kDown, kEsc}), 0, 0},
      {"other keys are ignored", false, keys({'x', kLeft, kEnter}), 1, 0},
      {"a click on an item chooses it", true, [](WidgetBench& b) { b.pc.click(8, 20); }, 3, 0},
      {"a click on the frame is ignored", true,
       [](WidgetBench& b) {
         b.pc.click(kBottom, 20);
         b.keys({kEnter});
       },
       1, 0},
      {"a right click cancels", true, [](WidgetBench& b) { b.pc.click(8, 20, 1); }, 0, 0},
      {"the top of the track jumps to item 1", true,
       [](WidgetBench& b) {
         b.keys({kEnd});
         b.settle();
         b.pc.click(7, kRight);
         b.keys({kEnter});
       },
       1, 0},
      {"the bottom of the track jumps to the last item", true,
       [](WidgetBench& b) {
         b.pc.click(14, kRight);
         b.keys({kEnter});
       },
       30, 0},
      {"the middle of the track", true,
       [](WidgetBench& b) {
         b.pc.click(10, kRight);  // round(3 * 30 / 7 + 1) = 14
         b.keys({kEnter});
       },
       14, 0},
      {"a click on the down arrow moves one item", true,
       [](WidgetBench& b) {
         b.pc.click(15, kRight);
         b.keys({kEnter});
       },
       2, 0},
      {"a click on the up arrow at the top does nothing", true,
       [](WidgetBench& b) {
         b.pc.click(6, kRight);
         b.keys({kEnter});
       },
       1, 0},
      {"a short hold on the down arrow moves one item", true,
       [](WidgetBench& b) {
         b.pc.mousePress(15, kRight);
         b.pc.pause(0.2);
         b.pc.mouseRelease(15, kRight);
         b.keys({kEnter});
       },
       2, 0},
      {"holding the down arrow keeps scrolling after half a second", true,
       [](WidgetBench& b) {
         b.pc.mousePress(15, kRight);
         b.hold(2.0);
         b.pc.mouseRelease(15, kRight);
         b.keys({kEnter});
       },
       4, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetBench bench(c.mouse);
    bench.settle();
    c.script(bench);
    const int choice = finished([&] { return runMenu(bench, 30).choice; });
    if (c.highest == 0) {
      EXPECT_EQ(choice, c.lowest);
    } else {
      EXPECT_GE(choice, c.lowest);
      EXPECT_LE(choice, c.highest);
    }
  }
}

TEST(Scrlmenu, MarksHiddenItemsWithoutAMouse) {
  WidgetBench bench(false);
  platform::VideoMemory start, atEnd, afterPgUp, firstWindow;
  bench.picture(start);
  bench.keys({kEnd});
  bench.picture(atEnd);
  bench.keys({kPgUp});
  bench.picture(afterPgUp);
  bench.keys({kPgUp});
  bench.picture(firstWindow);
  bench.keys({kEsc});
  const platform::VideoMemory before = bench.pc.video();
  const MenuRun run = runMenu(bench, 30);

  EXPECT_TRUE(matchesGoldenScreen(start, "scrlmenu_30_start"));
  EXPECT_TRUE(matchesGoldenScreen(atEnd, "scrlmenu_30_end"));
  // From the end, PgUp shows 11 to 20 with 20 on the last row; both sides hide items.
  EXPECT_NE(afterPgUp.rowText(6).find("FILE11.ASM"), std::string::npos);
  EXPECT_NE(afterPgUp.rowText(15).find("FILE20.ASM"), std::string::npos);
  EXPECT_EQ(afterPgUp.at(15, kLeft + 1).attr, kHighlight);
  EXPECT_EQ(afterPgUp.at(5, 29).ch, 0x1E);
  EXPECT_EQ(afterPgUp.at(kBottom, 29).ch, 0x1F);
  // Back at the first window the rule is whole again, with item 10 highlighted.
  EXPECT_EQ(firstWindow.rowText(5), start.rowText(5));
  EXPECT_EQ(firstWindow.at(15, kLeft + 1).attr, kHighlight);
  EXPECT_EQ(bench.pc.video().text(), before.text()) << "the screen is restored";
  EXPECT_EQ(run.items, files(30)) << "items come back without padding";
}

TEST(Scrlmenu, ScrollBarWithAMouse) {
  WidgetBench bench(true);
  platform::VideoMemory start, atEnd;
  bench.picture(start);
  bench.keys({kEnd});
  bench.picture(atEnd);
  bench.keys({kEnter});
  EXPECT_EQ(runMenu(bench, 30).choice, 30);
  EXPECT_TRUE(bench.pc.mouse().pointerShown()) << "the pointer is shown again";
  EXPECT_TRUE(matchesGoldenScreen(start, "scrlmenu_30_scroll_bar"));
  EXPECT_EQ(atEnd.at(14, kRight).ch, 0xB2) << "the thumb sits at the foot of the track";
  EXPECT_EQ(atEnd.at(7, kRight).ch, 0xB0);
}

TEST(Scrlmenu, ShortListShrinksTheWindow) {
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "with a mouse" : "without a mouse");
    WidgetBench bench(mouse);
    platform::VideoMemory shown;
    bench.picture(shown);
    bench.keys({kDown, kDown, kDown, kDown, kDown, kEnter});
    const MenuRun run = runMenu(bench, 5);
    EXPECT_EQ(run.rows, 5);
    EXPECT_EQ(run.choice, 5);
    // Neither a scroll bar nor marks: the same screen with and without a mouse.
    EXPECT_TRUE(matchesGoldenScreen(shown, "scrlmenu_5_items"));
  }
}

// Thumb rows, jump targets and mark columns round halves to the even side.
TEST(Scrlmenu, RoundsHalvesToEven) {
  const struct {
    double x;
    int rounded;
  } cases[] = {{6.5, 6}, {7.5, 8}, {28.5, 28}, {0.5, 0}, {2.4, 2}, {2.6, 3}, {14.0, 14}, {-1.5, -2}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.x), c.rounded) << c.x;
}

TEST(Scrlmenu, NegativeChoiceStillChooses) {
  WidgetBench bench(false);
  bench.keys({kDown, kEnter});
  EXPECT_EQ(runMenu(bench, 30, kRows, -1).choice, 2);
}

}  // namespace
}  // namespace ui::test
