// A save area: a last-in-first-out store of saved screen rectangles.
//
// Word 0 holds the byte offset of the last word of the most recently saved
// block (0 when empty); the word index is half of it. A block is the
// rectangle's cells row by row, one word per cell (character in the low
// byte, attribute in the high byte), then a three-word trailer:
// (top-1)*256 + (left-1), (bottom-1)*256 + (right-1), 0. So the first save
// of h x w cells fills words 1 .. h*w + 3 and leaves h*w*2 + 6 in word 0.
// The environment owns one shared area (the screen save stack); each widget
// owns one of its own. Overflow is the caller's to avoid, as on the PC; here
// an overflowing save grows the area instead of writing past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

class SaveArea {
 public:
  explicit SaveArea(std::size_t words) : words_(words < 1 ? 1 : words, 0) {}

  std::vector<std::uint16_t>& words() { return words_; }
  const std::vector<std::uint16_t>& words() const { return words_; }
  bool empty() const { return words_[0] == 0; }
  std::uint16_t top() const { return words_[0]; }

 private:
  std::vector<std::uint16_t> words_;
};

}  // namespace ui
