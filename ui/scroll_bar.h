// The scroll bar of the scrolling lists and, for a list shown without a
// mouse, the marks on its frame that tell of hidden items.
//
// The bar stands on the box's right border: an up arrow, the track with its
// thumb, a down arrow. ScrollBarHold follows the left button on it: a press
// counted on the bar acts once where it was pressed, and a button held on
// the bar acts again on every pass once half a second has passed. Where the
// thumb sits and what a track row means is each list's own arithmetic.
#pragma once

#include "mouse_sample.h"
#include "ui/toolkit.h"

namespace ui {

inline constexpr char kMoreAbove = '\x1E';  // ▲
inline constexpr char kMoreBelow = '\x1F';  // ▼

struct ScrollBar {
  int column;
  int upRow;    // the up arrow; the track starts below it
  int downRow;  // the down arrow; the track ends above it

  bool contains(int row, int col) const { return col == column && row >= upRow && row <= downRow; }
  bool onTrack(int row) const { return row > upRow && row < downRow; }
  // Track rows minus one: what a track row is divided by to find an item.
  int trackSpan() const { return downRow - upRow - 2; }
};

// Draws the arrows and the track, with the thumb on thumbRow kept inside
// the track.
void drawScrollBar(Toolkit& tk, const ScrollBar& bar, int thumbRow, int attr);

// Three cells from col on a frame row: blank, mark, blank while items are
// hidden beyond that side, else three times the frame's own character.
void drawHiddenMark(Toolkit& tk, int row, int col, bool hidden, char mark, char frame, int attr);

class ScrollBarHold {
 public:
  static constexpr double kRepeatDelay = 0.5;  // seconds

  // pressMustBeginOnBar: only a press that began on the bar, and has not
  // left it since, repeats. Otherwise a button brought onto the bar while
  // held starts the half second there.
  explicit ScrollBarHold(bool pressMustBeginOnBar) : beginOnBar_(pressMustBeginOnBar) {}

  struct Hit {
    int row = 0;  // 0: nothing to do
    bool fresh = false;  // a new press, not a repeat
  };
  // One pass; now in seconds since midnight.
  Hit step(const ScrollBar& bar, const MouseSample& mouse, double now);

 private:
  bool beginOnBar_;
  bool holding_ = false;
  double since_ = 0.0;
};

}  // namespace ui
