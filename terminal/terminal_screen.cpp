/*
 * Keeps a cursor inside a band of rows and writes straight into video memory. Characters, tabs and
 * linefeeds may scroll the band through scrollUp; the cursor moves do not.
 */
#include "terminal_screen.h"

#include <algorithm>

namespace terminal {

// The bottom is limited by the already limited top, so top_ must stay declared before bottom_: on
// 25 rows, 30 and 24 both become 25.
TerminalScreen::TerminalScreen(platform::VideoMemory& video, int top, int bottom, int row, int col,
                               std::uint8_t attr)
    : video_(video),
      top_(std::clamp(top, 1, video.rows())),
      bottom_(std::clamp(bottom, top_, video.rows())),
      attr_(attr) {
  moveTo(row, col);
}

void TerminalScreen::moveTo(int row, int col) {
  row_ = std::clamp(row, top_, bottom_);
  col_ = std::clamp(col, 1, kColumns);
}

void TerminalScreen::write(std::uint8_t ch) {
  video_.put(row_, col_, ch, attr_);
  if (col_ < kColumns) {
    ++col_;
    return;
  }
  col_ = 1;
  lineFeed();
}

void TerminalScreen::tab() {
  // Writing comes before the test, so column 9 goes on to 17; from 78, three blanks wrap to column
  // 1, which also ends the loop.
  do write(' ');
  while (col_ % 8 != 1);
}

void TerminalScreen::lineFeed() {
  if (row_ < bottom_)
    ++row_;
  else
    scrollUp();
}

void TerminalScreen::backspace(bool erase) {
  if (col_ <= 1) return;
  --col_;
  if (erase) video_.put(row_, col_, ' ', attr_);
}

void TerminalScreen::clear() {
  for (int r = top_; r <= bottom_; ++r)
    for (int c = 1; c <= kColumns; ++c) video_.put(r, c, ' ', attr_);
  home();
}

void TerminalScreen::cursorRight() {
  if (col_ < kColumns)
    ++col_;
  else if (row_ < bottom_)
    moveTo(row_ + 1, 1);
}

void TerminalScreen::cursorLeft() {
  if (col_ > 1)
    --col_;
  else if (row_ > top_)
    moveTo(row_ - 1, kColumns);
}

void TerminalScreen::cursorUp() {
  if (row_ > top_) --row_;
}

void TerminalScreen::cursorDown() {
  if (row_ < bottom_) ++row_;
}

void TerminalScreen::scrollUp() {
  // Going downwards reads each row before it is overwritten; a one-row window is just blanked.
  for (int r = top_; r < bottom_; ++r)
    for (int c = 1; c <= kColumns; ++c) video_.at(r, c) = video_.at(r + 1, c);
  for (int c = 1; c <= kColumns; ++c) video_.put(bottom_, c, ' ', attr_);
}

}  // namespace terminal
