// The bench for the menu and dialog tests: the widget bench with the menu
// arrays, the settings and string tables, a recorder for the status line,
// and mouse steps that give the widget time to take each one in.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program/menu_tables.h"
#include "program/tables.h"
#include "ui/menu_arrays.h"
#include "widget_bench.h"

namespace ui::test {

// The settings a fresh configuration holds: every stored item state as the
// tables carry it.
inline program::SettingsTable tableStates() {
  program::SettingsTable settings;
  for (const program::MenuSetTable* set : program::kMenuSetTables) {
    std::size_t row = 0;
    for (int m = 1; m <= static_cast<int>(set->menus.size()); ++m) {
      for (int j = 1; j <= set->menus[static_cast<std::size_t>(m - 1)].itemCount; ++j, ++row) {
        if (const int n = program::stateSetting(*set, m, j))
          settings[n] = static_cast<std::int16_t>(set->items[row].state);
      }
    }
  }
  return settings;
}

struct MenuBench : WidgetBench {
  MenuArrays menus;
  program::SettingsTable settings = tableStates();
  program::StringTable strings;
  std::vector<std::pair<std::string, int>> statusCalls;

  explicit MenuBench(bool mouse) : WidgetBench(mouse) {
    pc.scriptTimeout = 30.0;  // a widget still waiting fails the case quickly
    tk.statusLine = [this](std::string_view message, ui::StatusMode mode) {
      statusCalls.emplace_back(message, ui::modeNumber(mode));
    };
  }

  // Mouse steps; the pauses after each let the widget see it before the next.
  void press(int row, int col, int button = 0) {
    pc.mousePress(row, col, button);
    settle();
  }
  void release(int row, int col, int button = 0) {
    pc.mouseRelease(row, col, button);
    settle();
  }
  void move(int row, int col) {
    pc.mouseMove(row, col);
    settle();
  }
  void click(int row, int col, int button = 0) {
    pc.click(row, col, button);
    settle();
  }
  void key(std::string_view keys) { pc.type(keys); }
  void scan(std::uint8_t code) { pc.extended(code); }
};

// Runs a widget call; false when the widget was still waiting at the end
// of its script.
template <typename Call>
bool completes(Call call) {
  try {
    call();
    return true;
  } catch (const platform::ScriptExhausted&) {
    return false;
  }
}

}  // namespace ui::test
