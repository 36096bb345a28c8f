/*
 * Finds a menu set by its state base, null when there is none, and pads bar texts.
 */
#include "program/menu_tables.h"

namespace program {

const MenuSetTable* menuSetForBase(int base) {
  for (const MenuSetTable* table : kMenuSetTables) {
    if (table->stateBase == base) return table;
  }
  return nullptr;
}

std::string paddedBarText(const MenuSetTable& table) {
  std::string text(table.barText);
  // A longer text is kept whole.
  if (static_cast<int>(text.size()) < table.barLength)
    text.resize(static_cast<std::size_t>(table.barLength), ' ');
  return text;
}

}  // namespace program
