// One pass's look at the mouse for the list widgets: the buttons and the
// pointer cell (driver function 3), and the left and right release counts
// (function 6), and on request the left press count (function 5), each with
// the cell where it last happened.
//
// The widgets act on a click where its release (or press) happened, not
// where the pointer was at the last look: a quick click whose press and
// release both fall between two looks still picks the item under it.
// Without a mouse every field reads as no buttons at row 1, column 1.
#pragma once

#include "ui/toolkit.h"

namespace ui {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

struct MouseSample {
  int buttons = 0;
  int row = 1;
  int col = 1;
  int leftReleases = 0;
  int leftReleaseRow = 1;
  int leftReleaseCol = 1;
  int rightReleases = 0;
  int leftPresses = 0;
  int leftPressRow = 1;
  int leftPressCol = 1;

  bool leftDown() const { return (buttons & kLeftButton) != 0; }
  bool leftAlone() const { return buttons == kLeftButton; }
  bool rightDown() const { return (buttons & kRightButton) != 0; }
};

// withPresses also asks for the left press count (the scroll bars need it).
MouseSample sampleMouse(Toolkit& tk, int mouseFlag, bool withPresses);

// Forgets the clicks made before a widget opened: the left and right release
// counts, and with withPresses the left press count.
void clearMouseCounts(Toolkit& tk, int mouseFlag, bool withPresses);

}  // namespace ui
