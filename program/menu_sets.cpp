#include "program/menu_sets.h"

#include "program/date_time_field.h"
#include "program/menu_tables.h"
#include "ui/primitives.h"

namespace program {
namespace {

constexpr int kTitleField = 1;

// A slot of Utilities or CPU/MCU takes the title of its string-table entry
// when there is one; a title beginning with a blank marks a free entry.
void fillDynamicItem(ui::MenuArrays& menus, const StringTable& strings, Command command, std::size_t m,
                     std::size_t j) {
  const int firstEntry = command == Command::RunUtility ? entry::kFirstUtility : entry::kFirstProfile;
  // The first dynamic item reads entry 1 for a utility or 19 for a profile, the third reads 3 or
  // 21.
  const int slot = static_cast<int>(j) - kFirstDynamicItem;
  const std::string& title = strings.field(firstEntry + slot, kTitleField);
  // A free entry keeps the text and enabled flag the loader has just copied from the set's table.
  if (title.empty() || title.front() == ' ') return;
  menus.itemText[m][j] = title.substr(0, kDynamicTitleLength);
  menus.itemEnabled[m][j] = 1;
}

bool isDynamicSlot(const MenuItemRow& item) {
  return item.command == Command::RunUtility || item.command == Command::SelectProfile;
}

void selectSet(ui::Toolkit& tk, ui::MenuArrays& menus, SettingsTable& settings, const StringTable& strings,
               const MenuSetTable& table) {
  menus.menuCount = static_cast<int>(table.menus.size());
  LoadMenuSet(menus, settings, strings, kLoadStates, table.stateBase);
  if (table.set == kMainSet) tk.menuBarText = paddedBarText(table);
  menus.menuSet = table.set;
  PrepareMainBar(tk, menus, settings);
}

}  // namespace

// An unknown base leaves arrays and settings untouched. Texts, counts and enabled flags are
// rewritten in either mode; only the direction in which the states travel depends on it.
void LoadMenuSet(ui::MenuArrays& menus, SettingsTable& settings, const StringTable& strings, int mode,
                 int base) {
  const MenuSetTable* table = menuSetForBase(base);
  if (table == nullptr) return;
  // Runs on across the menus, because the table keeps the items of all its menus in one flat list.
  std::size_t row = 0;
  int setting = table->stateBase;
  for (std::size_t m = 1; m <= ui::MenuArrays::kMenus; ++m) {
    const bool inSet = m <= table->menus.size();
    menus.barHotPosition[m] = 1;
    menus.itemCount[m] = inSet ? table->menus[m - 1].itemCount : 0;
    menus.menuWidth[m] = inSet ? table->menus[m - 1].width : 0;
    for (std::size_t j = 1; j <= static_cast<std::size_t>(menus.itemCount[m]); ++j) {
      const MenuItemRow& item = table->items[row++];
      menus.itemText[m][j] = std::string(item.text);
      menus.itemHotPosition[m][j] = item.hot;
      menus.itemEnabled[m][j] = item.enabled;
      menus.itemCommand[m][j] = commandNumber(item.command);
      if (isDynamicSlot(item)) fillDynamicItem(menus, strings, item.command, m, j);
      // These menus take their states from the table and use up no setting number.
      if (m > kStoredMenus) {
        menus.itemState[m][j] = item.state;
        continue;
      }
      // Incremented before use, so with base 84 the first item has setting 85.
      ++setting;
      if (mode == kLoadStates) menus.itemState[m][j] = settings[setting];
      if (mode == kStoreStates) settings[setting] = static_cast<std::int16_t>(menus.itemState[m][j]);
    }
  }
  // The arrays hold this set now, whichever the caller had loaded.
  menus.menuSet = table->set;
  if (table->set == kMainSet && menus.mainSetPassed) menus.mainSetPassed(menus);
}

void SelectMainSet(ui::Toolkit& tk, ui::MenuArrays& menus, SettingsTable& settings,
                   const StringTable& strings) {
  selectSet(tk, menus, settings, strings, kMainSetTable);
}

void SelectCommSet(ui::Toolkit& tk, ui::MenuArrays& menus, SettingsTable& settings,
                   const StringTable& strings) {
  selectSet(tk, menus, settings, strings, kCommSetTable);
}

void SelectColourSet(ui::Toolkit& tk, ui::MenuArrays& menus, SettingsTable& settings,
                     const StringTable& strings) {
  selectSet(tk, menus, settings, strings, kColourSetTable);
}

// The arrays must still hold the main set's states, since whatever is in them goes into the main
// set's settings.
void StoreMainStates(ui::MenuArrays& menus, SettingsTable& settings, const StringTable& strings) {
  menus.menuCount = static_cast<int>(kMainMenus.size());
  LoadMenuSet(menus, settings, strings, kStoreStates, kMainStateBase);
}

void PrepareMainBar(ui::Toolkit& tk, ui::MenuArrays& menus, const SettingsTable& settings) {
  const ui::NamedColours& c = tk.colours;
  menus.bar = ui::BarParameters{
      1, 1, ui::on(c.blue, c.white), c.brightWhite, ui::on(c.yellow, c.red), ui::on(c.gray, c.white), 1};
  if (settings[setting::kMenuBarUnlocked] == 1) return;
  MouseHide(tk, tk.mouseFlag);
  if (menus.menuSet == kMainSet) {
    RedrawMenuBar(tk);
    ShowDateTime(tk);
  }
  MouseShow(tk, tk.mouseFlag);
}

}  // namespace program
