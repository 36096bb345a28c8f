// The terminal window as the terminal writes into it: rows top..bottom of
// video memory, all 80 columns, a cursor and the print attribute.
//
// The writing rule: a character written while the cursor stands in column
// 80 is followed by a line break, and a line break on the bottom row
// scrolls the window up one row. Cursor moves never leave the window.
// Nothing here draws outside rows top..bottom.
#pragma once

#include <cstdint>

#include "platform/video_memory.h"

namespace terminal {

class TerminalScreen {
 public:
  static constexpr int kColumns = 80;

  TerminalScreen(platform::VideoMemory& video, int top, int bottom, int row, int col, std::uint8_t attr);

  int row() const { return row_; }
  int col() const { return col_; }
  int top() const { return top_; }
  int bottom() const { return bottom_; }
  std::uint8_t attribute() const { return attr_; }
  // The cursor, held inside the window.
  void moveTo(int row, int col);

  // One cell in the print attribute, then the cursor advances (writing rule).
  void write(std::uint8_t ch);
  // Blanks up to the next tab stop (columns 9, 17, 25, ...), at least one.
  void tab();
  // Down one row keeping the column; scrolls on the bottom row.
  void lineFeed();
  void carriageReturn() { col_ = 1; }
  // One column left when beyond column 1; `erase` blanks the cell moved to.
  void backspace(bool erase);
  void home() { moveTo(top_, 1); }
  // The window cleared in the print attribute, the cursor at its top left.
  void clear();
  // 28..31: right / left wrapping over row ends, up / down; no scrolling.
  void cursorRight();
  void cursorLeft();
  void cursorUp();
  void cursorDown();
  void scrollUp();

 private:
  platform::VideoMemory& video_;
  int top_, bottom_;
  int row_, col_;
  std::uint8_t attr_;
};

}  // namespace terminal
