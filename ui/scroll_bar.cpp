/*
 * Draws the scroll bar and the frame marks, and turns mouse samples into hits on the bar.
 * ScrollBarHold::step is called once a pass and keeps in holding_ and since_ whether, and since
 * when, the left button has been held there. A hit only names a row; the list that asked decides
 * what it means.
 */
#include "scroll_bar.h"

#include <algorithm>
#include <string>

#include "ui/primitives.h"

namespace ui {
namespace {

constexpr char kUpArrow = '\x18';
constexpr char kDownArrow = '\x19';
constexpr char kTrack = '\xB0';
constexpr char kThumb = '\xB2';
constexpr double kSecondsPerDay = 24 * 3600.0;

}  // namespace

void drawScrollBar(Toolkit& tk, const ScrollBar& bar, int thumbRow, int attr) {
  FastPrint(tk, std::string(1, kUpArrow), bar.upRow, bar.column, attr);
  FastPrint(tk, std::string(1, kDownArrow), bar.downRow, bar.column, attr);
  if (bar.downRow - bar.upRow < 2) return;  // no room for a track
  thumbRow = std::clamp(thumbRow, bar.upRow + 1, bar.downRow - 1);
  for (int row = bar.upRow + 1; row < bar.downRow; ++row)
    FastPrint(tk, std::string(1, row == thumbRow ? kThumb : kTrack), row, bar.column, attr);
}

void drawHiddenMark(Toolkit& tk, int row, int col, bool hidden, char mark, char frame, int attr) {
  const std::string cells = hidden ? std::string{' ', mark, ' '} : std::string(3, frame);
  FastPrint(tk, cells, row, col, attr);
}

ScrollBarHold::Hit ScrollBarHold::step(const ScrollBar& bar, const MouseSample& mouse, double now) {
  const bool heldOnBar = mouse.leftAlone() && bar.contains(mouse.row, mouse.col);
  if (mouse.leftPresses > 0 && bar.contains(mouse.leftPressRow, mouse.leftPressCol)) {
    // A click that is already over still gives its hit, but starts no hold.
    holding_ = heldOnBar;
    since_ = now;
    return {mouse.leftPressRow, true};
  }
  if (!heldOnBar || (mouse.leftPresses > 0 && beginOnBar_)) {
    holding_ = false;
    return {};
  }
  if (!holding_) {
    if (!beginOnBar_) {
      holding_ = true;
      since_ = now;
    }
    return {};
  }
  double held = now - since_;
  // Held since 86399.8 with now at 0.4 gives -86399.4, which becomes 0.6 and passes the delay.
  if (held < 0) held += kSecondsPerDay;  // held across midnight
  if (held < kRepeatDelay) return {};
  return {mouse.row, false};
}

}  // namespace ui
