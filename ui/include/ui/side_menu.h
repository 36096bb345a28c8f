// SIDEMENU: a column of push buttons with a raised look and hot letters.
//
// Button i stands on row top + 2i from column left + 2; all buttons are as
// wide as the longest item plus two. On a coloured button background each
// button casts a half-block shadow below and to its right. The current
// button shows ► and ◄ at its ends. Up and Down move between the buttons
// and wrap around; Enter chooses the current button, a hot letter chooses
// its button at once, Esc cancels; the left button held on a button makes
// it current and its release chooses. The buttons stay on the screen: the
// caller saves and restores the screen around the menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit.h"

namespace ui {

// items[i - 1] is button i of count; hotPositions[i - 1] the 1-based place
// of its hot letter (none when out of range). drawBox 1 draws the box first
// (single frame, title centred on the top border). start: the button
// current first (1 when out of range). choice: the button chosen, 0 after
// Esc (which also takes away the selection marks and the hot-letter colours).
void SIDEMENU(Toolkit& tk, int top, int left, int bottom, int right, std::string_view title,
              const std::vector<std::string>& items, int count, const std::vector<int>& hotPositions, int boxAttr,
              int buttonAttr, int highlightColour, int hotAttr, int drawBox, int shadow, int mouseFlag, int start,
              int& choice);

}  // namespace ui
