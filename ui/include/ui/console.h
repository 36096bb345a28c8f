// The printing console: text output through a cursor, as the environment's
// own PRINT did, next to the direct cell writes of FastPrint.
//
// It keeps the text window (a band of rows that printing scrolls), the print
// colours, and the cursor of video memory. Printing past the window's last
// row scrolls the window up one row in the print colours. Rows are 1-based.
#pragma once

#include <string_view>

#include "platform/video_memory.h"

namespace ui {

class Console {
 public:
  explicit Console(platform::VideoMemory& video) : video_(video), bottom_(video.rows()) {}

  // The text window: rows top..bottom (the whole width); the cursor goes to
  // the window's first row when it lies outside.
  void setWindow(int top, int bottom);
  void fullWindow() { setWindow(1, video_.rows()); }
  int windowTop() const { return top_; }
  int windowBottom() const { return bottom_; }

  void setColours(int foreground, int background);
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  int attribute() const { return ((background_ & 0x0F) << 4 | (foreground_ & 0x0F)) & 0xFF; }

  void locate(int row, int col) { video_.setCursor(row, col); }
  void showCursor(bool visible) { video_.setCursorVisible(visible); }
  int row() const { return video_.cursorRow(); }
  int col() const { return video_.cursorCol(); }

  // Prints characters at the cursor in the print colours; CR goes to column
  // 1, LF to the next row (scrolling at the window's bottom), and a
  // character in column 80 wraps. No other code is interpreted.
  void print(std::string_view text);
  // print(text) followed by CR LF.
  void printLine(std::string_view text);
  // Clears the window in the print colours; the cursor goes to its top left.
  void clearWindow();
  // Scrolls the rows top..bottom up by one, blanking the bottom row.
  void scrollUp(int top, int bottom);

 private:
  void newLine();

  platform::VideoMemory& video_;
  int top_ = 1;
  int bottom_;
  int foreground_ = 7;
  int background_ = 0;
};

}  // namespace ui
