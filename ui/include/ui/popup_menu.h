// POPUPMNU: a framed pick list with a title, every item on the screen.
//
// The box (single frame) holds the title row, a double rule and one row per
// item. Up and Down move the highlight and wrap around; Enter chooses, Esc
// or the right button cancels; the left button held over the items moves
// the highlight and its release chooses (the item area reaches one column
// into the shadow). The screen under the box and shadow is saved in the
// widget's own save area and restored before it returns.
#pragma once

#include <string>
#include <vector>

#include "ui/toolkit.h"

namespace ui {

// items[k - 1] is item k of count. While the list runs the items are padded
// to the box; on return every item is stripped of outer blanks and title
// holds its centred form. choice: negative on entry asks for the chosen item
// to flash; on return the item chosen, 0 after a cancel. start: the item
// highlighted first (1 when out of range). An empty list returns 0 at once.
void POPUPMNU(Toolkit& tk, std::string& title, int top, int left, int count, int width,
              std::vector<std::string>& items, int normalAttr, int highlightAttr, int titleAttr, int shadow,
              int mouseFlag, int& choice, int start);

}  // namespace ui
