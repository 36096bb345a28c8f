// Loading the menu sets into the menu arrays, and the bar they run on.
//
// A load reads a set's table into the arrays: texts, hot positions and
// enabled flags always come from the table again (undoing any change the
// dispatcher made), the Utilities and CPU/MCU slots of the main set show the
// titles of the string table, and the item states of menus 1 to 7 are either
// taken from the settings table (load) or copied into it (store). The
// settings table is the only place states survive a change of set.
#pragma once

// The bar's date-and-time field, which the bar's users redraw with it.
#include "program/date_time_field.h"
#include "program/tables.h"
#include "ui/menu_arrays.h"
#include "ui/toolkit.h"

namespace program {

// LoadMenuSet modes.
inline constexpr int kLoadStates = 1;   // settings -> item states
inline constexpr int kStoreStates = 2;  // item states -> settings

// Reads the set whose state base is `base` (0 main, 84 communication, 121
// colours) into the arrays; any other base changes nothing. Menus beyond
// the set's own are emptied.
void LoadMenuSet(ui::MenuArrays& menus, SettingsTable& settings, const StringTable& strings, int mode,
                 int base);

// Load a set with its stored states and make it the one the bar runs. The
// main set also sets the menu-bar text; the callers of the other two set it.
void SelectMainSet(ui::Toolkit& tk, ui::MenuArrays& menus, SettingsTable& settings,
                   const StringTable& strings);
void SelectCommSet(ui::Toolkit& tk, ui::MenuArrays& menus, SettingsTable& settings,
                   const StringTable& strings);
void SelectColourSet(ui::Toolkit& tk, ui::MenuArrays& menus, SettingsTable& settings,
                     const StringTable& strings);

// Copies the main set's states into settings 1 to 84.
void StoreMainStates(ui::MenuArrays& menus, SettingsTable& settings, const StringTable& strings);

// The bar parameters for the loaded set (row 1, column 1, the menu colours,
// start title 1); with the bar locked and the main set loaded it also
// redraws the bar and its date-and-time field.
void PrepareMainBar(ui::Toolkit& tk, ui::MenuArrays& menus, const SettingsTable& settings);

}  // namespace program
