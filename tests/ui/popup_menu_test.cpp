#include "ui/popup_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "golden_screen.h"
#include "widget_bench.h"

namespace ui::test {
namespace {

// The profile editor's list: top 2, left 12, width 50, 18 items, a shadow.
constexpr int kTop = 2, kLeft = 12, kWidth = 50, kCount = 18;
constexpr int kRight = kLeft + kWidth - 1;
constexpr int kNormal = 0x71, kHighlight = 0x4E, kTitleAttr = 0x0F;

int itemRow(int k) { return kTop + 2 + k; }

std::vector<std::string> profiles() {
  std::vector<std::string> items;
  for (int k = 1; k <= kCount; ++k) items.push_back("Profile " + std::to_string(k));
  return items;
}

struct PopupRun {
  int choice;
  std::vector<std::string> items;
  std::string title;
};

PopupRun runPopup(WidgetBench& bench, int start, int choiceIn = 0) {
  PopupRun run{choiceIn, profiles(), "Profiles"};
  POPUPMNU(bench.tk, run.title, kTop, kLeft, kCount, kWidth, run.items, kNormal, kHighlight, kTitleAttr, 4,
           bench.mouseFlag, run.choice, start);
  return run;
}

TEST(Popupmnu, KeysAndClicksChoose) {
  const ChoiceCase cases[] = {
      {"Enter takes the start item", false, 3, [](WidgetBench& b) { b.keys({kEnter}); }, 3},
      {"Up on item 1 wraps to 18", false, 1, [](WidgetBench& b) { b.keys({kUp, kEnter}); }, 18},
      {"Down on 18 wraps to 1", false, 18, [](WidgetBench& b) { b.keys({kDown, kEnter}); }, 1},
      {"Down twice", false, 4, [](WidgetBench& b) { b.keys({kDown, kDown, kEnter}); }, 6},
      {"Esc cancels", false, 5, [](WidgetBench& b) { b.keys({kDown, kEsc}); }, 0},
      {"other keys are ignored", false, 2, [](WidgetBench& b) { b.keys({'x', kLeft, ' ', kEnter}); }, 2},
      {"a start out of range begins at 1", false, 40, [](WidgetBench& b) { b.keys({kEnter}); }, 1},
      {"a click chooses the item", true, 1, [](WidgetBench& b) { b.pc.click(itemRow(5), 20); }, 5},
      {"a click on the shadow column chooses the item beside it", true, 1,
       [](WidgetBench& b) { b.pc.click(itemRow(7), kRight + 1); }, 7},
      {"a click past the shadow column is ignored", true, 1,
       [](WidgetBench& b) {
         b.pc.click(itemRow(7), kRight + 2);
         b.keys({kEnter});
       },
       1},
      {"a click on the title is ignored", true, 2,
       [](WidgetBench& b) {
         b.pc.click(kTop + 1, 20);
         b.keys({kEnter});
       },
       2},
      {"the item released on is chosen after a drag", true, 1,
       [](WidgetBench& b) {
         b.pc.mousePress(itemRow(2), 20);
         b.pc.mouseMove(itemRow(6), 20);
         b.pc.mouseRelease(itemRow(9), 20);
       },
       9},
      {"the right button cancels", true, 4, [](WidgetBench& b) { b.pc.click(itemRow(4), 20, 1); }, 0},
  };
  expectChoices(cases, [](WidgetBench& bench, int start) { return runPopup(bench, start).choice; });
}

TEST(Popupmnu, DrawsTheListAndRestoresTheScreen) {
  WidgetBench bench(true);
  const platform::VideoMemory before = bench.pc.video();
  platform::VideoMemory shown;
  bench.picture(shown);
  bench.keys({kEnter});
  const PopupRun run = runPopup(bench, 3);
  EXPECT_TRUE(matchesGoldenScreen(shown, "popupmnu_18_items"));
  EXPECT_EQ(bench.pc.video().text(), before.text());
  EXPECT_EQ(bench.pc.video().attributeMap(), before.attributeMap());
  EXPECT_TRUE(bench.pc.mouse().pointerShown()) << "the pointer is shown again";
  EXPECT_EQ(run.items, profiles()) << "items come back without padding";
  EXPECT_EQ(run.title, std::string(20, ' ') + "Profiles" + std::string(20, ' '));
}

TEST(Popupmnu, StripsItemsThatHadBlanks) {
  WidgetBench bench(false);
  bench.keys({kEsc});
  std::vector<std::string> items = {"  Left", "Right  ", " Both "};
  std::string title = "A title exactly as wide as the box itself, fifty!";
  title.resize(kWidth, '.');
  int choice = 0;
  POPUPMNU(bench.tk, title, kTop, kLeft, 3, kWidth, items, kNormal, kHighlight, kTitleAttr, 4, 0, choice, 1);
  EXPECT_EQ(items, (std::vector<std::string>{"Left", "Right", "Both"}));
  EXPECT_EQ(title.size(), static_cast<std::size_t>(kWidth)) << "a title as wide as the box stays as it is";
}

TEST(Popupmnu, NegativeChoiceFlashesTheChoice) {
  const auto secondsTaken = [](int choiceIn) {
    WidgetBench bench(false);
    bench.keys({kDown, kEnter});
    const double start = bench.pc.secondsSinceMidnight();
    EXPECT_EQ(runPopup(bench, 1, choiceIn).choice, 2);
    return bench.pc.secondsSinceMidnight() - start;
  };
  // Three times on and off, a clock tick each.
  EXPECT_NEAR(secondsTaken(-1) - secondsTaken(0), 6 / platform::Pc::kTicksPerSecond, 0.01);
}

TEST(Popupmnu, CountBeyondTheListIsLimitedToIt) {
  WidgetBench bench(false);
  bench.keys({kUp, kEnter});
  std::vector<std::string> items = {"one", "two", "three"};
  std::string title = "T";
  int choice = 0;
  POPUPMNU(bench.tk, title, kTop, kLeft, 10, kWidth, items, kNormal, kHighlight, kTitleAttr, 4, 0, choice, 1);
  EXPECT_EQ(choice, 3);
}

}  // namespace
}  // namespace ui::test
