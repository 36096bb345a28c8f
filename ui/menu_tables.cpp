/*
 * Finds a menu set by its state base, pads its bar text, and numbers the state settings of its
 * items.
 */
#include "ui/menu_tables.h"

namespace ui {

const MenuSetTable* menuSetForBase(int base) {
  for (const MenuSetTable* table : kMenuSetTables) {
    if (table->stateBase == base) return table;
  }
  return nullptr;
}

std::string paddedBarText(const MenuSetTable& table) {
  std::string text(table.barText);
  if (static_cast<int>(text.size()) < table.barLength)
    text.resize(static_cast<std::size_t>(table.barLength), ' ');
  return text;
}

int stateSetting(const MenuSetTable& table, int m, int j) {
  const int menus = static_cast<int>(table.menus.size());
  if (m < 1 || m > menus || m > kStoredMenus) return 0;
  const int count = table.menus[static_cast<std::size_t>(m - 1)].itemCount;
  if (j < 1 || j > count) return 0;
  int before = 0;
  for (int k = 1; k < m; ++k) before += table.menus[static_cast<std::size_t>(k - 1)].itemCount;
  // Settings run on from menu to menu: with base 100 and menus of 5 and 4 items, item 2 of menu 2
  // is 100 + 5 + 2 = 107.
  return table.stateBase + before + j;
}

}  // namespace ui
