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

// Where a side menu stands and how it looks. (top, left)-(bottom, right)
// is its box, drawn first when drawBox is set (single frame, title centred
// on the top border, boxAttr, shadow); the buttons stand inside it either
// way. highlightColour is the foreground of the current button's text.
// start: the button current first (1 when out of range).
struct SideMenuOptions {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  std::string_view title = {};
  int boxAttr = 0x07;
  int buttonAttr = 0x07;
  int highlightColour = 0x0F;
  int hotAttr = 0x07;
  bool drawBox = false;
  int shadow = 0;
  int mouseFlag = 0;
  int start = 1;
};

// items[i - 1] is button i; hotPositions[i - 1] the 1-based place of its
// hot letter (none when out of range or missing). Answers the button chosen,
// 0 after Esc (which also takes away the selection marks and the hot-letter
// colours) or for an empty list.
int SIDEMENU(Toolkit& tk, const SideMenuOptions& options, const std::vector<std::string>& items,
             const std::vector<int>& hotPositions);

}  // namespace ui
