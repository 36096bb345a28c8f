// SaveRegion and RestoreRegion: the save stack of screen rectangles, in the
// word layout described in save_area.h.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "ui/primitives.h"
#include "ui/video_cells.h"

namespace ui {
namespace {

struct Rect {
  int top, left, bottom, right;
  int height() const { return std::max(0, bottom - top + 1); }
  int width() const { return std::max(0, right - left + 1); }
  std::size_t cells() const { return static_cast<std::size_t>(height()) * static_cast<std::size_t>(width()); }
};

constexpr std::size_t kTrailerWords = 3;
// Word 0 is a 16-bit byte offset: no block may end beyond it.
constexpr std::size_t kLastAddressableWord = 0xFFFF / 2;

std::uint16_t corner(int row, int col) { return static_cast<std::uint16_t>((row - 1) * 256 + (col - 1)); }
int rowOf(std::uint16_t corner) { return (corner >> 8) + 1; }
int colOf(std::uint16_t corner) { return (corner & 0xFF) + 1; }

std::uint16_t cellWord(platform::Cell cell) { return static_cast<std::uint16_t>(cell.attr << 8 | cell.ch); }
platform::Cell cellOf(std::uint16_t word) {
  return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

}  // namespace

void SaveRegion(Toolkit& tk, int top, int left, int bottom, int right, SaveArea& area) {
  const Rect r{top, left, bottom, right};
  std::vector<std::uint16_t>& words = area.words();
  const std::size_t first = area.top() / 2 + 1;
  const std::size_t last = first + r.cells() + kTrailerWords - 1;
  if (last > kLastAddressableWord) {
    // Only saves that are never restored can pile up this high.
    throw std::length_error("screen save area full: a saved screen region was never restored");
  }
  if (last >= words.size()) words.resize(last + 1, 0);

  const platform::VideoMemory& video = tk.pc.video();
  std::size_t w = first;
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int col = r.left; col <= r.right; ++col) words[w++] = cellWord(readCell(video, cellIndex(row, col)));
  }
  words[w++] = corner(r.top, r.left);
  words[w++] = corner(r.bottom, r.right);
  words[w] = 0;
  words[0] = static_cast<std::uint16_t>(last * 2);
}

void RestoreRegion(Toolkit& tk, SaveArea& area) {
  if (area.empty()) return;
  std::vector<std::uint16_t>& words = area.words();
  const std::size_t last = area.top() / 2;
  if (last < kTrailerWords || last >= words.size()) {
    words[0] = 0;  // not a block this code wrote: forget it rather than read past the area
    return;
  }
  const Rect r{rowOf(words[last - 2]), colOf(words[last - 2]), rowOf(words[last - 1]), colOf(words[last - 1])};
  const std::size_t cellsEnd = last - 2;
  if (r.cells() > cellsEnd - 1) {
    words[0] = 0;
    return;
  }
  const std::size_t first = cellsEnd - r.cells();

  PointerHidden hidden(tk);
  platform::VideoMemory& video = tk.pc.video();
  std::size_t w = first;
  for (int row = r.top; row <= r.bottom; ++row) {
    for (int col = r.left; col <= r.right; ++col) writeCell(video, cellIndex(row, col), cellOf(words[w++]));
  }
  words[0] = static_cast<std::uint16_t>((first - 1) * 2);
}

}  // namespace ui
