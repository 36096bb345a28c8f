// The menu arrays: the one loaded menu set that the pull-down engine runs.
//
// A set is up to 10 menus of up to 30 items, held as parallel arrays
// numbered from 1 (element 0 is unused), so menu m and item j read as the
// stored tables number them. The titles are not kept here: they are the
// words of the bar text handed to the engine, menu m belonging to the m-th
// title from the left. One instance lives in the environment and is passed
// by reference; the menu-set routines fill it, PULLDOWN reads it and keeps
// the check and radio states in it. A dialog's button bar uses a private
// instance of its own.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace ui {

// Item states: a command, a check item on/off, a radio item selected/not.
inline constexpr int kCommand = 0;
inline constexpr int kCheckOn = 1;
inline constexpr int kCheckOff = -1;
inline constexpr int kRadioOn = 2;
inline constexpr int kRadioOff = -2;

// The text of a separator item.
inline constexpr char kSeparatorText[] = "~";

// Which set the arrays hold (`menu set`).
inline constexpr int kMainSet = 1;
inline constexpr int kCommSet = 2;
inline constexpr int kColourSet = 3;

// How the bar of the loaded set is run: where it stands and its colours.
// PrepareMainBar fills these; the menu-bar step passes them to PULLDOWN.
struct BarParameters {
  int row = 1;
  int col = 1;
  int menuAttr = 0;
  int hotAttr = 0;  // only the foreground counts
  int highlightAttr = 0;
  int disabledAttr = 0;
  int startTitle = 1;
};

struct MenuArrays {
  static constexpr int kMenus = 10;
  static constexpr int kItems = 30;

  template <typename T>
  using PerMenu = std::array<T, kMenus + 1>;
  template <typename T>
  using PerItem = std::array<std::array<T, kItems + 1>, kMenus + 1>;

  int menuCount = 0;
  PerMenu<int> barHotPosition{};  // 1-based letter of the title that opens it
  PerMenu<int> itemCount{};       // 0 to 30
  PerMenu<int> menuWidth{};       // text columns inside the pull-down frame
  PerItem<std::string> itemText;
  PerItem<int> itemHotPosition{};  // within the stripped text; 0 = none
  PerItem<int> itemEnabled{};      // 1 can be chosen, 0 disabled
  PerItem<int> itemState{};        // kCommand, kCheck..., kRadio...
  // What choosing the item runs, as the program numbers its commands; the
  // toolkit only keeps it (0: none).
  PerItem<int> itemCommand{};
  int menuSet = 0;                 // kMainSet, kCommSet or kColourSet; 0 before the first load
  BarParameters bar;
  // Runs after every pass of LoadMenuSet over the main set, which takes the
  // enabled flags from the table again: the program sets again the flags
  // that follow files on the disk (the Edit menu's list and output items).
  std::function<void(MenuArrays&)> mainSetPassed;

  // The command number of item j of menu m; 0 outside the arrays.
  int commandOf(int m, int j) const {
    if (m < 1 || m > kMenus || j < 1 || j > kItems) return 0;
    return itemCommand[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
  }

  // The item count of menu m within 0..30; 0 for a title beyond the arrays.
  int itemsOf(int m) const {
    if (m < 1 || m > kMenus) return 0;
    return std::clamp(itemCount[static_cast<std::size_t>(m)], 0, kItems);
  }
};

}  // namespace ui
