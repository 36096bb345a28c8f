// PULLDOWN: the menu-bar engine. Runs any loaded menu set (or a dialog's
// row of buttons) until the user chooses an item or cancels.
//
// The titles are the words of barText, each after a blank; title m opens
// menu m of the arrays. With the keyboard: Left and Right move between
// titles (wrapping), a title's hot letter or Enter opens its menu, Up and
// Down move between items (wrapping, skipping separators), an item's hot
// letter or Enter chooses it, Esc cancels. With the mouse: a press on a
// title opens its menu; releasing there keeps it open, dragging to an item
// and releasing chooses it, a release elsewhere or the right button
// cancels; a click on the open title closes it. A title without items is
// chosen at once. Disabled items cannot be chosen.
//
// The engine keeps the states of the items it is given: a chosen check item
// is switched, a chosen radio item becomes the selected one of its menu.
// Item texts are padded to the menu width while the engine runs and come
// back stripped of outer blanks; separators come back with hot position 0,
// state 0 and enabled 1. The screen under the pull-downs is saved in the
// engine's own save area and restored before it returns; the bar line itself
// is the caller's to redraw.
#pragma once

#include <string_view>

#include "ui/menu_arrays.h"
#include "ui/toolkit.h"

namespace ui {

// Where the bar stands and how its menus look. barRow, barCol: where the
// bar text's first character stands. Of hotAttr only the foreground is
// used. startTitle: the title highlighted first (below 1 the last, beyond
// the titles the first). shadow: the pull-downs' shadow code. flashChoice
// makes the chosen item flash before its menu closes.
struct MenuBarOptions {
  int barRow = 1;
  int barCol = 1;
  int menuAttr = 0x70;
  int hotAttr = 0x0F;
  int highlightAttr = 0x07;
  int disabledAttr = 0x78;
  int mouseFlag = 0;
  int startTitle = 1;
  int shadow = 0;
  bool flashChoice = false;
};

// How the user left the bar. menu: the title current at the end, also
// after a cancel (0 for a bar without titles). item: the item chosen, or 0
// (cancel, a separator, a title without items). escaped: the user
// cancelled (Esc, the right button), which menu alone does not tell.
struct Choice {
  int menu = 0;
  int item = 0;
  bool escaped = false;
};

Choice PULLDOWN(Toolkit& tk, std::string_view barText, MenuArrays& menus, const MenuBarOptions& options);

}  // namespace ui
