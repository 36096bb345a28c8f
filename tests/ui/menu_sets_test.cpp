/*
 * Checks how the program's menu tables, the settings and the string table are combined into the
 * menu arrays, and how item states go back into the settings. Selecting a set loads its texts,
 * states and bar parameters; storing copies the main set's states out and then shows the table
 * values again. Each stored item state has one setting number, counted through the menus of all
 * three sets, and 0 means that an item has none. Menus and items count from 1. The tests change
 * settings or strings before a load, since a load is what brings them into the arrays.
 */
#include "program/menu_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "menu_bench.h"
#include "program/menu_tables.h"

namespace ui::test {

// The cases run on the program's own tables.
using namespace program;
namespace {

TEST(MenuTables, StatesAreNumberedThroughEachSet) {
  struct Place {
    const MenuSetTable* set;
    int menu, item, setting;
  };
  // Numbers run on from menu to menu: item 8 of main menu 4 is 46, so that menu starts at 39. The
  // sets follow one another, main to 84, communication from 85 and colours from 122. The last
  // menus of the main and communication sets store nothing, and item 13 lies past the 12 items of
  // its menu.
  const Place places[] = {
      {&program::kMainSetTable, 1, 1, 1},      {&program::kMainSetTable, 1, 12, 12},
      {&program::kMainSetTable, 3, 3, 21},     {&program::kMainSetTable, 4, 8, 46},
      {&program::kMainSetTable, 5, 1, 48},     {&program::kMainSetTable, 7, 20, 84},
      {&program::kMainSetTable, 8, 1, 0},      {&program::kCommSetTable, 1, 1, 85},
      {&program::kCommSetTable, 2, 19, 107},   {&program::kCommSetTable, 6, 4, 121},
      {&program::kCommSetTable, 7, 1, 0},      {&program::kColourSetTable, 1, 1, 122},
      {&program::kColourSetTable, 1, 16, 137}, {&program::kColourSetTable, 2, 8, 145},
      {&program::kMainSetTable, 1, 13, 0},
  };
  for (const Place& p : places) {
    EXPECT_EQ(program::stateSetting(*p.set, p.menu, p.item), p.setting)
        << "set " << p.set->set << " menu " << p.menu << " item " << p.item;
  }
}

TEST(MenuTables, HotPositionsPointAtTheirLetters) {
  struct Hot {
    const MenuSetTable* set;
    int menu, item;
    char letter;
  };
  const Hot hots[] = {
      {&program::kMainSetTable, 1, 1, 'N'},   {&program::kMainSetTable, 1, 12, 'x'},
      {&program::kMainSetTable, 2, 1, 'T'},   {&program::kMainSetTable, 2, 6, 'E'},
      {&program::kMainSetTable, 5, 3, 'R'},   {&program::kMainSetTable, 5, 7, 'U'},
      {&program::kMainSetTable, 6, 3, 'O'},   {&program::kCommSetTable, 1, 4, '4'},
      {&program::kCommSetTable, 2, 19, 'S'},  {&program::kCommSetTable, 5, 2, '5'},
      {&program::kColourSetTable, 2, 8, 'H'},
  };
  for (const Hot& h : hots) {
    std::size_t row = 0;
    // The items of a set form one flat list, so the items of the earlier menus are skipped first.
    for (int m = 1; m < h.menu; ++m)
      row += static_cast<std::size_t>(h.set->menus[static_cast<std::size_t>(m - 1)].itemCount);
    const MenuItemRow& item = h.set->items[row + static_cast<std::size_t>(h.item - 1)];
    const std::string_view text = menu_table_detail::stripped(item.text);
    // The hot position counts from 1 in the text as stripped, hence the minus 1.
    EXPECT_EQ(text[static_cast<std::size_t>(item.hot - 1)], h.letter) << text;
  }
}

TEST(MenuSets, LoadTakesTheStoredStates) {
  MenuBench b(false);
  b.settings[41] = -1;  // Local Echo off
  b.settings[53] = -1;  // Output List File To Screen off
  // The base picks the set to load. Setting 41 belongs to menu 4, item 3, and 53 to menu 5, item
  // 6.
  program::LoadMenuSet(b.menus, b.settings, b.strings, program::kLoadStates, program::kMainStateBase);
  EXPECT_EQ(b.menus.itemState[4][3], -1);
  EXPECT_EQ(b.menus.itemState[4][4], 1) << "a state not changed in the settings stays as the table has it";
  EXPECT_EQ(b.menus.itemState[5][6], -1);
  EXPECT_EQ(b.menus.itemState[8][2], 0) << "Help keeps no stored states";

  b.settings[85] = -2;
  b.settings[86] = 2;
  // Loading a smaller set into the same arrays must also clear what the main set left in the
  // higher menus.
  program::LoadMenuSet(b.menus, b.settings, b.strings, program::kLoadStates, program::kCommStateBase);
  EXPECT_EQ(b.menus.itemState[1][1], -2);
  EXPECT_EQ(b.menus.itemState[1][2], 2);
  EXPECT_EQ(b.menus.itemCount[7], 0);
  EXPECT_EQ(b.menus.itemCount[8], 0) << "menus beyond the set are emptied";
}

TEST(MenuSets, StoreCopiesTheStatesBack) {
  MenuBench b(false);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  b.menus.itemState[4][8] = 1;  // Unlock Menu Bar on
  b.menus.itemState[7][5] = 2;  // CPU/MCU slot 3 selected
  b.menus.itemState[8][1] = 1;  // Help has no setting: nothing is stored for it
  // Copied after the selection and before the store, so any difference below comes from the store.
  const SettingsTable before = b.settings;
  program::StoreMainStates(b.menus, b.settings, b.strings);
  EXPECT_EQ(b.settings[46], 1);
  EXPECT_EQ(b.settings[69], 2);
  // Storing the main set must not touch the numbers of the other sets, which begin at 85.
  for (int n = 85; n <= 200; ++n) EXPECT_EQ(b.settings[n], before[n]) << "setting " << n;
  EXPECT_EQ(b.menus.itemState[4][8], 1) << "storing leaves the states in the arrays";
}

TEST(MenuSets, LoadUndoesTheDispatchersChanges) {
  MenuBench b(false);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  b.menus.itemEnabled[2][3] = 0;
  b.menus.itemText[1][1] = "changed";
  b.menus.itemHotPosition[1][1] = 3;
  b.menus.barHotPosition[4] = 2;
  // Storing also rebuilds the arrays from the tables, which is how enabled flags, texts and hot
  // positions changed in the meantime return to their table values.
  program::StoreMainStates(b.menus, b.settings, b.strings);
  EXPECT_EQ(b.menus.itemEnabled[2][3], 1);
  EXPECT_EQ(b.menus.itemText[1][1], "Create New Source File...");
  // "Create " takes seven characters, so the N is the eighth.
  EXPECT_EQ(b.menus.itemHotPosition[1][1], 8);
  EXPECT_EQ(b.menus.barHotPosition[4], 1);
}

TEST(MenuSets, UtilityAndCpuSlotsShowTheStringTableTitles) {
  MenuBench b(false);
  // Fields 1 to 18 name the utilities in menu 3 and fields 19 to 36 the CPUs in menu 7, each from
  // item 3 on. Field 18 thus lands on item 20, and field 19 on item 3 of menu 7.
  b.strings.field(1, 1) = "SRECCONV Converter";
  // A title that begins with a blank counts as a free slot: the item shows dots and is disabled,
  // like the slots whose field is never set here.
  b.strings.field(2, 1) = " free slot";
  b.strings.field(3, 1) = "A title longer than twenty-four characters";
  b.strings.field(18, 1) = "Last utility";
  b.strings.field(19, 1) = "68HC11";
  b.strings.field(36, 1) = "Last CPU";
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);

  struct Slot {
    int menu, item;
    const char* text;
    int enabled;
  };
  const Slot slots[] = {
      {3, 3, "SRECCONV Converter", 1},
      {3, 4, "........................", 0},
      {3, 5, "A title longer than twen", 1},
      {3, 6, "........................", 0},
      {3, 20, "Last utility", 1},
      {7, 3, "68HC11", 1},
      {7, 4, "...............", 0},
      {7, 20, "Last CPU", 1},
  };
  for (const Slot& s : slots) {
    SCOPED_TRACE(std::to_string(s.menu) + "/" + std::to_string(s.item));
    EXPECT_EQ(b.menus.itemText[s.menu][s.item], s.text);
    EXPECT_EQ(b.menus.itemEnabled[s.menu][s.item], s.enabled);
    EXPECT_EQ(b.menus.itemHotPosition[s.menu][s.item], 0);
  }
}

TEST(MenuSets, SelectingASetSetsCountBarAndParameters) {
  MenuBench b(false);
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  EXPECT_EQ(b.menus.menuCount, 8);
  EXPECT_EQ(b.menus.menuSet, kMainSet);
  EXPECT_EQ(b.tk.menuBarText.size(), 80u);
  EXPECT_EQ(b.tk.menuBarText.substr(0, 10), "   File  E");
  EXPECT_EQ(b.menus.bar.menuAttr, 0x71);
  EXPECT_EQ(b.menus.bar.hotAttr & 0x0F, 0x0F);
  EXPECT_EQ(b.menus.bar.highlightAttr, 0x4E);
  EXPECT_EQ(b.menus.bar.disabledAttr, 0x78);
  EXPECT_EQ(b.menus.bar.startTitle, 1);
  // The locked bar is drawn with its clock.
  EXPECT_EQ(b.pc.video().rowText(1).substr(0, 7), "   File");
  // The clock takes 16 cells, columns 64 to 79.
  EXPECT_EQ(b.pc.video().rowText(1).substr(63, 16), " 12/22 12:00:00 ");

  const std::string mainBar = b.tk.menuBarText;
  b.tk.menuBarText =
      program::paddedBarText(program::kCommSetTable);  // the communication bar's caller sets its text
  program::SelectCommSet(b.tk, b.menus, b.settings, b.strings);
  EXPECT_EQ(b.menus.menuCount, 7);
  EXPECT_EQ(b.menus.menuSet, kCommSet);
  EXPECT_EQ(b.pc.video().rowText(1).substr(0, 7), "   File") << "only the main set redraws the bar";

  program::SelectColourSet(b.tk, b.menus, b.settings, b.strings);
  EXPECT_EQ(b.menus.menuCount, 3);
  EXPECT_EQ(b.menus.menuSet, kColourSet);
  // Item n of a colour menu stands for colour n - 1, so the table's own marks are foreground 15
  // and background 1.
  EXPECT_EQ(b.menus.itemState[1][16], 2);
  EXPECT_EQ(b.menus.itemState[2][2], 2);
}

TEST(MenuSets, AnUnlockedBarIsNotDrawn) {
  MenuBench b(false);
  // Setting 46 is the unlock item of menu 4. It must be set before the selection, which decides
  // then whether to draw; row 1 keeps the bench's dots.
  b.settings[46] = 1;
  program::SelectMainSet(b.tk, b.menus, b.settings, b.strings);
  EXPECT_EQ(b.pc.video().rowText(1), std::string(80, '.'));
}

TEST(MenuSets, DateAndTimeField) {
  struct Case {
    bool colour, lcd;
    int attr;
  };
  for (const Case c : {Case{true, false, 0x2F}, Case{true, true, 0x70}, Case{false, false, 0x70}}) {
    MenuBench b(false);
    b.tk.colour = c.colour;
    b.tk.lcd = c.lcd;
    // The palette depends on both flags, so it has to be worked out again after they change.
    b.tk.colours = namedColours(c.colour, c.lcd);
    // The clock is given in seconds since midnight; single digits must show a leading zero.
    b.pc.setClock(9 * 3600 + 5 * 60 + 7);
    program::ShowDateTime(b.tk);
    EXPECT_EQ(b.pc.video().rowText(1).substr(63, 16), " 12/22 09:05:07 ");
    // Only a colour display that isn't an LCD gets 0x2F; the other two share 0x70.
    EXPECT_EQ(b.pc.video().at(1, 64).attr, c.attr);
    EXPECT_EQ(b.pc.video().at(1, 63).ch, '.') << "the field starts in column 64";
  }
}

}  // namespace
}  // namespace ui::test
