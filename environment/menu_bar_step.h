// The menu-bar step: prepares the loaded set, and only when the user asks
// for the bar (Alt held, or row 1 clicked over the bar text) runs the
// pull-down engine on it. The main loop runs it on the main bar, the COMM
// menu on the COMM bar.
#pragma once

#include "environment.h"
#include "program/menu_commands.h"

namespace environment {

enum class Bar { Main = 1, Comm = 2 };

struct MenuChoice {
  int menu = 0;
  int item = -1;  // -1 the menus were not opened, 0 left without a choice
  bool escaped = false;  // left with Esc (also with a title such as Main-Menu highlighted)
};

MenuChoice menuBarStep(Environment& env, Bar bar);

// The state of item `item` of menu `menu` in the loaded set.
int& itemState(Environment& env, int menu, int item);
int& itemEnabled(Environment& env, int menu, int item);
// The same for the main set's item that runs `command`.
int& itemState(Environment& env, program::Command command);
int& itemEnabled(Environment& env, program::Command command);

}  // namespace environment
