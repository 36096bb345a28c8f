/*
 * Turns text into cell writes in video memory and moves the cursor along with them. The console
 * keeps no position of its own: row() and col() read the cursor back from video memory, so a
 * locate between two prints decides where the second one starts. print leaves line feeds and wraps
 * to newLine, which scrolls only from the window's last row.
 */
#include "ui/console.h"

#include <algorithm>

namespace ui {

void Console::setWindow(int top, int bottom) {
  top_ = std::clamp(top, 1, video_.rows());
  // The lower limit is the top_ just clamped, so the window keeps at least one row: on 25 rows,
  // (30, 10) becomes 25..25.
  bottom_ = std::clamp(bottom, top_, video_.rows());
  if (row() < top_ || row() > bottom_) locate(top_, 1);
}

void Console::setColours(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

void Console::print(std::string_view text) {
  for (const char c : text) {
    if (c == '\r') {
      locate(row(), 1);
    } else if (c == '\n') {
      newLine();
    } else {
      video_.put(row(), col(), static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(attribute()));
      if (col() < platform::VideoMemory::kColumns) {
        locate(row(), col() + 1);
      } else {
        // The column is reset first because newLine keeps it. The wrap happens at once, so
        // printLine of exactly 80 characters advances two rows.
        locate(row(), 1);
        newLine();
      }
    }
  }
}

void Console::printLine(std::string_view text) {
  print(text);
  print("\r\n");
}

void Console::clearWindow() {
  for (int r = top_; r <= bottom_; ++r) {
    for (int c = 1; c <= platform::VideoMemory::kColumns; ++c) {
      video_.put(r, c, ' ', static_cast<std::uint8_t>(attribute()));
    }
  }
  locate(top_, 1);
}

void Console::scrollUp(int top, int bottom) {
  top = std::max(top, 1);
  bottom = std::min(bottom, video_.rows());
  for (int r = top; r < bottom; ++r) {
    for (int c = 1; c <= platform::VideoMemory::kColumns; ++c) video_.at(r, c) = video_.at(r + 1, c);
  }
  for (int c = 1; c <= platform::VideoMemory::kColumns; ++c) {
    video_.put(bottom, c, ' ', static_cast<std::uint8_t>(attribute()));
  }
}

void Console::newLine() {
  // The window's last row scrolls; a cursor placed below the window (by
  // locate) just moves down, as far as the screen goes.
  if (row() == bottom_) {
    scrollUp(top_, bottom_);
  } else if (row() < video_.rows()) {
    locate(row() + 1, col());
  }
}

}  // namespace ui
