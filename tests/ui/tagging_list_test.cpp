#include "ui/tagging_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "golden_screen.h"
#include "widget_bench.h"

namespace ui::test {
namespace {

// The source-file selection's list: top 2, left 3, width 17, the button
// " < OK > " with its hot letter O. With 16 rows: item rows 5..20, the
// rules on rows 4 and 21, the button on row 22, the scroll bar on column 19
// (up arrow 5, track 6..19, down arrow 20), the marks from column 11.
constexpr int kTop = 2, kLeft = 3, kWidth = 17, kRows = 16;
constexpr int kRight = kLeft + kWidth - 1;
constexpr int kButtonRow = kTop + kRows + 4;
constexpr int kNormal = 0x71, kHighlight = 0x4E, kTitleAttr = 0x0F, kHotAttr = 0x7F;

int itemRow(int k) { return kTop + 2 + k; }  // while the window starts at item 1

const std::vector<std::string> kAlphabet = {
    "ALPHA.ASM", "BRAVO.ASM",  "CHARLIE.ASM", "DELTA.ASM", "ECHO.ASM",     "FOXTROT.ASM", "GOLF.ASM",
    "HOTEL.ASM", "INDIA.ASM",  "JULIET.ASM",  "KILO.ASM",  "LIMA.ASM",     "MIKE.ASM",    "NOVEMBER.ASM",
    "OSCAR.ASM", "PAPA.ASM",   "QUEBEC.ASM",  "ROMEO.ASM", "SIERRA.ASM",   "TANGO.ASM"};

struct TagRun {
  std::vector<int> tags;
  int taggedCount = -1;
  std::vector<std::string> items;
};

TagRun runTags(WidgetBench& bench, std::vector<std::string> items, std::vector<int> tags = {},
               int rows = kRows) {
  TagRun run{std::move(tags), -1, std::move(items)};
  run.taggedCount = SCRLTAG(bench.tk,
                            {.title = "Source files:",
                             .top = kTop,
                             .left = kLeft,
                             .rows = rows,
                             .width = kWidth,
                             .button = " < OK > ",
                             .hotPosition = 4,
                             .normalAttr = kNormal,
                             .highlightAttr = kHighlight,
                             .titleAttr = kTitleAttr,
                             .hotAttr = kHotAttr,
                             .shadow = 4,
                             .mouseFlag = bench.mouseFlag},
                            run.items, run.tags);
  return run;
}

// The numbers of the tagged items.
std::vector<int> tagged(const TagRun& run) {
  std::vector<int> numbers;
  for (std::size_t k = 0; k < run.tags.size(); ++k)
    if (run.tags[k] == 1) numbers.push_back(static_cast<int>(k) + 1);
  return numbers;
}

struct Case {
  const char* name;
  bool mouse;
  std::function<void(WidgetBench&)> script;
  std::vector<int> tagged;
};

TEST(Scrltag, KeysAndClicksTagAndEnd) {
  const auto keys = [](std::vector<int> codes) {
    return [codes](WidgetBench& b) { b.keys(codes); };
  };
  const Case cases[] = {
      {"Enter with nothing tagged", false, keys({kEnter}), {}},
      {"Space tags and moves on", false, keys({' ', ' ', kEnter}), {1, 2}},
      {"PgDn moves by a fifth of the list", false, keys({kPgDn, ' ', kEnter}), {5}},
      {"PgUp moves back by a fifth", false, keys({kPgDn, kPgDn, kPgUp, ' ', kEnter}), {5}},
      {"PgUp at the top stays", false, keys({kPgUp, ' ', kEnter}), {1}},
      {"Space on the last item stays there", false, keys({kEnd, ' ', kUp, ' ', kEnter}), {19, 20}},
      {"Space twice on the last item untags it", false, keys({kEnd, ' ', ' ', kEnter}), {}},
      {"Down and Up", false, keys({kDown, kDown, kUp, ' ', kEnter}), {2}},
      {"Up at the top and Down at the end stay", false, keys({kUp, ' ', kEnd, kDown, ' ', kEnter}), {1, 20}},
      {"Home after End", false, keys({kEnd, kHome, ' ', kEnter}), {1}},
      {"Esc clears three tags", false, keys({' ', ' ', ' ', kEsc}), {}},
      {"Enter keeps three tags", false, keys({' ', ' ', ' ', kEnter}), {1, 2, 3}},
      {"the hot letter o confirms although OSCAR begins with O", false, keys({' ', 'o'}), {1}},
      {"an initial letter makes its item current", false, keys({'m', ' ', kEnter}), {13}},
      {"a letter no item begins with changes nothing", false, keys({'z', ' ', kEnter}), {1}},
      {"other extended keys are ignored", false, keys({kLeft, ' ', kEnter}), {1}},
      {"a left click toggles the item under it", true,
       [](WidgetBench& b) {
         for (const int k : {3, 4, 4}) {
           b.pc.click(itemRow(k), 8);
           b.settle();
         }
         b.keys({kEnter});
       },
       {3}},
      {"a right click cancels", true,
       [](WidgetBench& b) {
         b.keys({' ', ' '});
         b.settle();
         b.pc.click(itemRow(3), 8, 1);
       },
       {}},
      {"a click on the button confirms", true,
       [](WidgetBench& b) {
         b.keys({' '});
         b.settle();
         b.pc.click(kButtonRow, 8);
       },
       {1}},
      {"a left click outside with the right button held confirms", true,
       [](WidgetBench& b) {
         b.keys({' '});
         b.settle();
         b.pc.mousePress(1, 40, 1);
         b.pc.click(1, 40);
         b.pc.mouseRelease(1, 40, 1);
       },
       {1}},
      {"a lone left click outside is ignored", true,
       [](WidgetBench& b) {
         b.pc.click(1, 40);
         b.keys({' ', kEnter});
       },
       {1}},
      {"a click on the down arrow moves one item", true,
       [](WidgetBench& b) {
         b.pc.click(20, kRight);
         b.keys({' ', kEnter});
       },
       {2}},
      {"a short hold on the down arrow moves one item", true,
       [](WidgetBench& b) {
         b.pc.mousePress(20, kRight);
         b.pc.pause(0.2);
         b.pc.mouseRelease(20, kRight);
         b.keys({' ', kEnter});
       },
       {2}},
      {"the top of the track goes to item 1", true,
       [](WidgetBench& b) {
         b.keys({kEnd});
         b.settle();
         b.pc.click(6, kRight);
         b.keys({' ', kEnter});
       },
       {1}},
      {"the foot of the track goes to the last item", true,
       [](WidgetBench& b) {
         b.pc.click(19, kRight);
         b.keys({' ', kEnter});
       },
       {20}},
      {"a release on the lower rule under the bar is ignored", true,
       [](WidgetBench& b) {
         b.pc.click(kButtonRow - 1, kRight);
         b.pc.click(kButtonRow, kRight);
         b.keys({' ', kEnter});
       },
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetBench bench(c.mouse);
    bench.settle();
    c.script(bench);
    TagRun run;
    finished([&] {
      run = runTags(bench, kAlphabet);
      return 0;
    });
    EXPECT_EQ(tagged(run), c.tagged);
    EXPECT_EQ(run.taggedCount, static_cast<int>(c.tagged.size()));
  }
}

TEST(Scrltag, HoldingTheDownArrowRepeatsAfterHalfASecond) {
  WidgetBench bench(true);
  bench.settle();
  bench.pc.mousePress(20, kRight);
  bench.hold(2.0);
  bench.pc.mouseRelease(20, kRight);
  bench.keys({' ', kEnter});
  const TagRun run = runTags(bench, kAlphabet);
  ASSERT_EQ(run.taggedCount, 1);
  EXPECT_GE(tagged(run)[0], 4) << "one item at once, then one on every pass";
}

// Both buttons clicked on an item set every tag, and the right button's
// release does not cancel: the tags stand until the user confirms.
TEST(Scrltag, BothButtonClickSetsAndClearsEveryTag) {
  const auto bothButtonClick = [](WidgetBench& b) {
    b.pc.mousePress(itemRow(2), 8, 0);
    b.pc.mousePress(itemRow(2), 8, 1);
    b.pc.mouseRelease(itemRow(2), 8, 0);
    b.pc.mouseRelease(itemRow(2), 8, 1);
    b.settle();
  };
  for (const int clicks : {1, 2}) {
    SCOPED_TRACE(clicks);
    WidgetBench bench(true);
    bench.settle();
    for (int n = 0; n < clicks; ++n) bothButtonClick(bench);
    bench.keys({kEnter});
    TagRun run;
    finished([&] {
      run = runTags(bench, kAlphabet);
      return 0;
    });
    EXPECT_EQ(run.taggedCount, clicks == 1 ? 20 : 0);
  }
}

TEST(Scrltag, MarksHiddenItemsWithoutAMouse) {
  WidgetBench bench(false);
  platform::VideoMemory start, atEnd, afterJump;
  bench.picture(start);
  bench.keys({kEnd});
  bench.picture(atEnd);
  bench.keys({'d'});
  bench.picture(afterJump);
  bench.keys({'s'});
  platform::VideoMemory nearEnd;
  bench.picture(nearEnd);
  bench.keys({kEsc});
  const platform::VideoMemory before = bench.pc.video();
  const TagRun run = runTags(bench, kAlphabet);

  EXPECT_TRUE(matchesGoldenScreen(start, "scrltag_20_start"));
  EXPECT_TRUE(matchesGoldenScreen(atEnd, "scrltag_20_end"));
  // D starts the window at DELTA (4), so items are hidden on both sides.
  EXPECT_EQ(cells(afterJump, 5, 5, 5), "DELTA");
  EXPECT_EQ(afterJump.at(5, 5).attr, kHighlight);
  EXPECT_EQ(cells(afterJump, 4, 11, 3), " \x1E ");
  EXPECT_EQ(cells(afterJump, 21, 11, 3), " \x1F ");
  // Too few follow SIERRA (19): the window ends at the last item.
  EXPECT_EQ(cells(nearEnd, 5, 5, 4), "ECHO");
  EXPECT_EQ(cells(nearEnd, 19, 5, 6), "SIERRA");
  EXPECT_EQ(nearEnd.at(19, 5).attr, kHighlight);
  EXPECT_EQ(cells(nearEnd, 21, 11, 3), "\xC4\xC4\xC4");

  EXPECT_EQ(bench.pc.video().text(), before.text()) << "the screen is restored";
  EXPECT_EQ(run.items, kAlphabet) << "items come back without padding";
}

TEST(Scrltag, ScrollBarWithAMouse) {
  WidgetBench bench(true);
  platform::VideoMemory start, afterJump;
  bench.picture(start);
  bench.keys({'k'});
  bench.picture(afterJump);
  bench.keys({kEnter});
  runTags(bench, kAlphabet);
  EXPECT_TRUE(matchesGoldenScreen(start, "scrltag_20_scroll_bar"));
  EXPECT_TRUE(bench.pc.mouse().pointerShown()) << "the pointer is shown again";
  // KILO (11): round(6 + 10 * 13 / 20) = 12.
  EXPECT_EQ(afterJump.at(12, kRight).ch, 0xB2);
  EXPECT_EQ(afterJump.at(6, kRight).ch, 0xB0);
}

TEST(Scrltag, TagsGivenAreShownAndCounted) {
  WidgetBench bench(false);
  platform::VideoMemory shown;
  bench.picture(shown);
  bench.keys({kDown, kDown, kDown, ' ', kEnter});
  std::vector<int> tags = {0, 1, 0, 5};  // shorter than the list: the rest are untagged
  const TagRun run = runTags(bench, kAlphabet, tags);
  EXPECT_EQ(shown.at(itemRow(2), kLeft + 1).ch, 0x10);
  EXPECT_EQ(shown.at(itemRow(4), kLeft + 1).ch, ' ') << "only 1 is a tag";
  EXPECT_EQ(run.tags.size(), kAlphabet.size());
  EXPECT_EQ(tagged(run), (std::vector<int>{2, 4})) << "a 5 toggled becomes 1";
  EXPECT_EQ(run.taggedCount, 2);
}

TEST(Scrltag, ShortListsScrollNotAtAll) {
  {
    SCOPED_TRACE("PgDn and PgUp in a list of two");
    WidgetBench bench(false);
    bench.keys({kPgDn, ' ', kDown, kPgUp, ' ', kEnter});
    const TagRun run = runTags(bench, {"ONE", "TWO"});
    EXPECT_EQ(tagged(run), (std::vector<int>{1, 2}));
  }
  {
    SCOPED_TRACE("as many items as rows, with a mouse: a plain frame");
    WidgetBench bench(true);
    platform::VideoMemory shown;
    bench.picture(shown);
    bench.keys({kEsc});
    runTags(bench, {"ONE", "TWO", "THREE", "FOUR"});
    EXPECT_TRUE(matchesGoldenScreen(shown, "scrltag_4_items"));
  }
  {
    SCOPED_TRACE("items are compared as they are");
    WidgetBench bench(false);
    bench.keys({'a', ' ', kEnter});
    const TagRun run = runTags(bench, {"Beta", "alpha", "Axe"});
    EXPECT_EQ(tagged(run), (std::vector<int>{3}));
  }
}

}  // namespace
}  // namespace ui::test
