// SCRLMENU: a framed pick list with a title that shows a window of a longer
// list and scrolls it.
//
// Keys: Up and Down (no wrap-around), PgUp and PgDn by a window, Home, End,
// Enter to choose, Esc to cancel. With a mouse and more items than rows the
// right border is a scroll bar: a click on an arrow moves one item and a
// held arrow repeats after half a second; a click on the track jumps to the
// part of the list it stands for. Without a mouse, marks on the rule under
// the title and on the bottom frame tell of items hidden above and below.
// The left button held over the items moves the highlight and its release
// chooses; a right click cancels. The widget saves and restores the screen
// under its box and shadow in its own save area.
#pragma once

#include <string>
#include <vector>

#include "ui/toolkit.h"

namespace ui {

// items[k - 1] is item k of count. rows: the window's height, reduced to
// count when the list is shorter. The list starts at item 1. Items come
// back stripped of outer blanks and title centred, as for POPUPMNU; choice
// likewise (negative on entry: flash the choice; 0 after a cancel).
void SCRLMENU(Toolkit& tk, std::string& title, int top, int left, int& rows, int width, int count,
              std::vector<std::string>& items, int normalAttr, int highlightAttr, int titleAttr, int shadow,
              int mouseFlag, int& choice);

}  // namespace ui
