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

// barRow, barCol: where the bar text's first character stands. Of hotAttr
// only the foreground is used. startTitle: the title highlighted first
// (below 1 the last, beyond the titles the first). shadow: the pull-downs'
// shadow code. chosenMenu: the title current at the end, also after a
// cancel. choice: negative on entry to flash the chosen item; on return the
// item chosen, or 0 (cancel, a separator, a title without items).
// escaped, when given: true when the user cancelled (Esc, the right button),
// which chosenMenu alone does not tell.
void PULLDOWN(Toolkit& tk, std::string_view barText, int barRow, int barCol, int menuAttr, int hotAttr,
              int highlightAttr, int disabledAttr, MenuArrays& menus, int mouseFlag, int startTitle,
              int shadow, int& chosenMenu, int& choice, bool* escaped = nullptr);

}  // namespace ui
