#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "golden_screen.h"
#include "menu_bench.h"
#include "platform/keyboard.h"
#include "program/menu_sets.h"
#include "program/menu_tables.h"
#include "ui/primitives.h"

namespace ui::test {
namespace {

namespace key = platform::key;

// Columns of the main bar's titles and the rows of a menu's items.
constexpr int kFileCol = 4, kEditCol = 10, kTerminalCol = 27, kOptsCol = 37;
constexpr int itemRow(int j) { return 2 + j; }
// Communication bar: Port starts in column 3, Main-Menu in column 48.
constexpr int kMainMenuCol = 48;

struct Outcome {
  int chosenMenu = -1;
  int choice = 0;
};

Outcome runBar(MenuBench& b, int startTitle, int choiceIn = 0) {
  const std::string bar =
      b.menus.menuSet == kCommSet ? program::paddedBarText(program::kCommSetTable) : b.tk.menuBarText;
  const BarParameters& p = b.menus.bar;
  const Choice chosen = PULLDOWN(b.tk, bar, b.menus,
                                 {.barRow = p.row,
                                  .barCol = p.col,
                                  .menuAttr = p.menuAttr,
                                  .hotAttr = p.hotAttr,
                                  .highlightAttr = p.highlightAttr,
                                  .disabledAttr = p.disabledAttr,
                                  .mouseFlag = b.mouseFlag,
                                  .startTitle = startTitle,
                                  .shadow = 4,
                                  .flashChoice = choiceIn < 0});
  return {chosen.menu, chosen.item};
}

struct StateAfter {
  int menu, item, state;
};

struct Case {
  const char* name;
  int set;  // kMainSet or kCommSet
  bool mouse;
  int startTitle;
  std::function<void(MenuBench&)> prepare;  // changes to the arrays before the run
  std::function<void(MenuBench&)> script;
  int chosenMenu;
  int choice;
  std::vector<StateAfter> states;
};

void none(MenuBench&) {}

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      // --- keyboard ---
      {"Alt+F opens File, Enter takes its first item",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.pc.altChord('f');
         b.key("\r");
       },
       1,
       1,
       {}},
      {"F10 then Enter opens the start title",
       kMainSet,
       false,
       3,
       none,
       [](MenuBench& b) {
         b.pc.menuKey();
         b.key("\r\r");
       },
       3,
       1,
       {}},
      {"Down skips the separator after Assemble",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.key("f");
         for (int n = 0; n < 3; ++n) b.scan(key::kDown);
         b.key("\r");
       },
       1,
       5,
       {}},
      {"Up from File item 1 wraps to Exit",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.key("f");
         b.scan(key::kUp);
         b.key("\r");
       },
       1,
       12,
       {}},
      {"Right three times reaches Terminal",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         for (int n = 0; n < 3; ++n) b.scan(key::kRight);
         b.key("\r\r");
       },
       4,
       1,
       {}},
      {"Left from the first title wraps to Help",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.scan(key::kLeft);
         b.key("\r\r");
       },
       8,
       1,
       {}},
      {"Right wraps from Help to File",
       kMainSet,
       false,
       8,
       none,
       [](MenuBench& b) {
         b.scan(key::kRight);
         b.key("\r\r");
       },
       1,
       1,
       {}},
      {"Right with File open opens Edit at item 1",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.key("f");
         b.scan(key::kRight);
         b.key("\r");
       },
       2,
       1,
       {}},
      {"start title 0 means the last",
       kMainSet,
       false,
       0,
       none,
       [](MenuBench& b) { b.key("\r\r"); },
       8,
       1,
       {}},
      {"start title beyond the bar means the first",
       kMainSet,
       false,
       99,
       none,
       [](MenuBench& b) { b.key("\r\r"); },
       1,
       1,
       {}},
      {"p opens Paths, f chooses Source File Filter",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("pf"); },
       6,
       7,
       {}},
      {"o in File chooses Upload Other File",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("Fo"); },
       1,
       6,
       {}},
      {"Down on the bar and End in a menu do nothing",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.scan(key::kDown);
         b.key("f");
         b.scan(key::kEnd);
         b.scan(key::kF1);
         b.key("\r");
       },
       1,
       1,
       {}},
      {"a letter without an item is ignored",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("fzq\r"); },
       1,
       1,
       {}},
      {"Enter on a disabled item is ignored",
       kMainSet,
       false,
       1,
       [](MenuBench& b) { b.menus.itemEnabled[2][2] = 0; },
       [](MenuBench& b) {
         b.key("e");
         b.scan(key::kDown);
         b.key("\r\x1B");
       },
       2,
       0,
       {}},
      {"the hot letter of a disabled item is no match",
       kMainSet,
       false,
       1,
       [](MenuBench& b) { b.menus.itemEnabled[2][2] = 0; },
       [](MenuBench& b) { b.key("es\r"); },
       2,
       1,
       {}},
      {"a check item switches off",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("te"); },
       4,
       3,
       {{4, 3, -1}}},
      {"a check item switches on",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("tu"); },
       4,
       8,
       {{4, 8, 1}}},
      {"Esc on Unlock Menu Bar keeps its state",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.key("t");
         for (int n = 0; n < 6; ++n) b.scan(key::kDown);
         b.key("\x1B");
       },
       4,
       0,
       {{4, 8, -1}}},
      {"Esc on the bar cancels", kMainSet, false, 5, none, [](MenuBench& b) { b.key("\x1B"); }, 5, 0, {}},
      {"a radio item takes the mark from the selected one",
       kCommSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("p3"); },
       1,
       3,
       {{1, 1, -2}, {1, 3, 2}}},
      {"the selected radio item chosen again stays selected",
       kCommSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("p1"); },
       1,
       1,
       {{1, 1, 2}, {1, 2, -2}}},
      {"the second letter of Parity opens it",
       kCommSet,
       false,
       1,
       [](MenuBench& b) { b.menus.barHotPosition[4] = 2; },
       [](MenuBench& b) { b.key("ao"); },
       4,
       2,
       {{4, 1, -2}, {4, 2, 2}}},
      {"the hot letter of Main-Menu ends at once",
       kCommSet,
       false,
       1,
       none,
       [](MenuBench& b) { b.key("m"); },
       7,
       0,
       {}},
      {"Enter on Main-Menu ends at once",
       kCommSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.scan(key::kLeft);
         b.key("\r");
       },
       7,
       0,
       {}},
      {"moving onto Main-Menu with a menu open, then Enter",
       kCommSet,
       false,
       6,
       none,
       [](MenuBench& b) {
         b.key("\r");
         b.scan(key::kRight);
         b.key("x\r");
       },
       7,
       0,
       {}},

      // --- mouse ---
      {"a click on a title keeps its menu open with item 1",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kEditCol);
         b.key("\r");
       },
       2,
       1,
       {}},
      {"a click on a title, then on an item, chooses it",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kEditCol + 2);
         b.click(itemRow(3), 20);
       },
       2,
       3,
       {}},
      {"dragging from a title to an item chooses it",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.press(1, kFileCol);
         b.move(itemRow(2), 12);
         b.move(itemRow(5), 12);
         b.release(itemRow(5), 12);
       },
       1,
       5,
       {}},
      {"a quick press and release on an item after a drag in",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.pc.mousePress(1, kFileCol);
         b.pc.mouseRelease(itemRow(6), 12);
         b.settle();
       },
       1,
       6,
       {}},
      {"releasing outside the menu cancels",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.press(1, kFileCol);
         b.move(20, 70);
         b.release(20, 70);
       },
       1,
       0,
       {}},
      {"a second click on the open title closes it",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kFileCol);
         b.click(1, kFileCol);
       },
       1,
       0,
       {}},
      {"a press on another title switches menus",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kFileCol);
         b.press(1, kOptsCol);
         b.release(itemRow(2), kOptsCol);
       },
       5,
       2,
       {{5, 2, -1}}},
      {"the right button cancels",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kFileCol);
         b.click(itemRow(3), 20, 1);
       },
       1,
       0,
       {}},
      {"releasing on a disabled item leaves the menu open",
       kMainSet,
       true,
       1,
       [](MenuBench& b) { b.menus.itemEnabled[1][5] = 0; },
       [](MenuBench& b) {
         b.click(1, kFileCol);
         b.click(itemRow(5), 20);
         b.key("\x1B");
       },
       1,
       0,
       {}},
      {"releasing on a separator ends with nothing chosen",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kFileCol);
         b.click(itemRow(4), 20);
       },
       1,
       0,
       {}},
      {"a click on a check item switches it",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kTerminalCol);
         b.click(itemRow(4), 30);
       },
       4,
       4,
       {{4, 4, -1}}},
      {"a click on Main-Menu ends at once",
       kCommSet,
       true,
       1,
       none,
       [](MenuBench& b) { b.click(1, kMainMenuCol); },
       7,
       0,
       {}},
      {"clicks between titles do nothing",
       kMainSet,
       true,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, 70);
         b.click(12, 40);
         b.key("\r\r");
       },
       1,
       1,
       {}},
      {"a press held on a title when the engine starts opens it",
       kMainSet,
       true,
       1,
       [](MenuBench& b) { b.pc.mouse().buttonEvent(0, true, 1, kOptsCol); },
       [](MenuBench& b) {
         b.release(1, kOptsCol);
         b.key("\r");
       },
       5,
       1,
       {}},
      {"without a mouse, clicks go unseen",
       kMainSet,
       false,
       1,
       none,
       [](MenuBench& b) {
         b.click(1, kEditCol);
         b.key("\r\r");
       },
       1,
       1,
       {}},
  };
  return table;
}

void expectStripped(const MenuArrays& menus) {
  for (int m = 1; m <= MenuArrays::kMenus; ++m) {
    for (int j = 1; j <= menus.itemCount[m]; ++j) {
      const std::string& text = menus.itemText[m][j];
      EXPECT_TRUE(text.empty() || (text.front() != ' ' && text.back() != ' '))
          << "menu " << m << " item " << j << " |" << text << "|";
      if (text == kSeparatorText) {
        EXPECT_EQ(menus.itemEnabled[m][j], 1);
        EXPECT_EQ(menus.itemHotPosition[m][j], 0);
        EXPECT_EQ(menus.itemState[m][j], 0);
      }
    }
  }
}

void selectSet(MenuBench& b, int set) {
  if (set == kCommSet) {
    program::SelectCommSet(b.tk, b.menus, b.settings, b.strings);
  } else {
    program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  }
}

TEST(Pulldown, KeysAndMouseChoose) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    MenuBench b(c.mouse);
    selectSet(b, c.set);
    c.prepare(b);
    if (c.mouse) b.settle();  // the engine opens before the user acts
    c.script(b);
    Outcome out;
    ASSERT_TRUE(completes([&] { out = runBar(b, c.startTitle); }))
        << "still waiting at the end of the script";
    EXPECT_EQ(out.chosenMenu, c.chosenMenu);
    EXPECT_EQ(out.choice, c.choice);
    for (const StateAfter& s : c.states) {
      EXPECT_EQ(b.menus.itemState[s.menu][s.item], s.state)
          << "state of menu " << s.menu << " item " << s.item;
    }
    expectStripped(b.menus);
  }
}

TEST(Pulldown, AltChordAsksForTheBarAndItsLetterOpensTheMenu) {
  // As the menu-bar step runs it: Alt+F held asks for the bar; the engine
  // clears the Alt bit, and the F arrives as a plain letter.
  MenuBench b(true);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  b.pc.keyboard().pushAltChord('f');
  ASSERT_EQ(MenuBarRequested(b.tk), -1);
  b.key("x");
  Outcome out;
  ASSERT_TRUE(completes([&] { out = runBar(b, 1); }));
  EXPECT_EQ(out.chosenMenu, 1);
  EXPECT_EQ(out.choice, 12) << "Exit, by its second letter";
  EXPECT_FALSE(b.pc.keyboard().altHeld());
}

TEST(Pulldown, RestoresTheScreenUnderTheMenus) {
  MenuBench b(false);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  const platform::VideoMemory before = b.pc.video();
  b.key("f");
  b.scan(key::kRight);
  b.scan(key::kRight);
  b.key("\x1B");
  ASSERT_TRUE(completes([&] { runBar(b, 1); }));
  for (int row = 2; row <= before.rows(); ++row) {
    for (int col = 1; col <= before.columns(); ++col) {
      ASSERT_EQ(b.pc.video().at(row, col), before.at(row, col)) << "row " << row << " column " << col;
    }
  }
}

TEST(Pulldown, MainBarWithFileOpen) {
  MenuBench b(false);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  b.menus.itemEnabled[1][6] = 0;  // a disabled item: grey, without a hot letter
  platform::VideoMemory shown;
  b.pc.altChord('f');
  b.scan(key::kDown);
  b.picture(shown);
  b.key("\x1B");
  ASSERT_TRUE(completes([&] { runBar(b, 1); }));
  EXPECT_TRUE(matchesGoldenScreen(shown, "pulldown_file_open"));
}

TEST(Pulldown, CheckAndRadioMarksShow) {
  MenuBench b(false);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  platform::VideoMemory shown;
  b.key("t");
  b.picture(shown);
  b.key("\x1B");
  ASSERT_TRUE(completes([&] { runBar(b, 1); }));
  // Terminal: box from column 26; items at column 27; 3 to 6 on, 7 to 9 off.
  EXPECT_EQ(cells(shown, itemRow(3), 27, 4), "\x07Loc");
  EXPECT_EQ(cells(shown, itemRow(7), 27, 4), " Add");
  EXPECT_EQ(cells(shown, itemRow(2), 26, 3), "\xC3\xC4\xC4") << "a separator joins the frame";
}

TEST(Pulldown, AWideMenuMovesLeftToKeepItsShadow) {
  // Help starts in column 59; 30 columns wide its box would end in column
  // 89, so it moves left to end in 78 with its shadow in 79 and 80.
  MenuBench b(false);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  b.menus.menuWidth[8] = 30;
  platform::VideoMemory shown;
  b.key("h");
  b.picture(shown);
  b.key("\x1B");
  ASSERT_TRUE(completes([&] { runBar(b, 1); }));
  EXPECT_EQ(shown.at(2, 47).ch, 0xDA);
  EXPECT_EQ(shown.at(2, 78).ch, 0xBF);
  EXPECT_EQ(shown.at(4, 80).attr, 0x08);
}

TEST(Pulldown, FlashTakesTimeOnlyWhenAskedFor) {
  const auto secondsTaken = [](int choiceIn) {
    MenuBench b(false);
    program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
    b.key("fa");
    const double start = b.pc.secondsSinceMidnight();
    Outcome out;
    EXPECT_TRUE(completes([&] { out = runBar(b, 1, choiceIn); }));
    EXPECT_EQ(out.choice, 3);
    return b.pc.secondsSinceMidnight() - start;
  };
  EXPECT_GT(secondsTaken(-1) - secondsTaken(0), 0.25) << "six clock ticks of flashing";
}

TEST(Pulldown, ABarWithoutTitlesReturnsAtOnce) {
  MenuBench b(false);
  MenuArrays menus;
  const Choice chosen =
      PULLDOWN(b.tk, "Title-in-first-character", menus,
               {.menuAttr = 0x71, .hotAttr = 0x0F, .highlightAttr = 0x4E, .disabledAttr = 0x78, .shadow = 4});
  EXPECT_EQ(chosen.menu, 0);
  EXPECT_EQ(chosen.item, 0);
  EXPECT_FALSE(chosen.escaped);
}

}  // namespace
}  // namespace ui::test
