// What the primitives share for reaching video memory: linear cell access
// and the pointer guard.
//
// The PC's video segment is one run of cells: the cell after column 80 is
// column 1 of the next row, so a text or a shadow that runs past the right
// edge lands there, as it did on the PC. Reads past the screen give a blank
// cell and writes there are dropped, so a wrong call can only look wrong.
#pragma once

#include <cstdint>

#include "platform/video_memory.h"
#include "ui/primitives.h"
#include "ui/toolkit.h"

namespace ui {

// The linear cell number of (row, col); may lie off the screen.
inline long cellIndex(int row, int col) {
  return static_cast<long>(row - 1) * platform::VideoMemory::kColumns + (col - 1);
}

inline bool onScreen(const platform::VideoMemory& video, long k) {
  return k >= 0 && k < static_cast<long>(video.cells().size());
}

inline platform::Cell readCell(const platform::VideoMemory& video, long k) {
  return onScreen(video, k) ? video.cells()[static_cast<std::size_t>(k)] : platform::Cell{};
}

inline void writeCell(platform::VideoMemory& video, long k, platform::Cell cell) {
  if (onScreen(video, k)) video.cells()[static_cast<std::size_t>(k)] = cell;
}

inline void writeChar(platform::VideoMemory& video, long k, std::uint8_t ch) {
  if (onScreen(video, k)) video.cells()[static_cast<std::size_t>(k)].ch = ch;
}

inline void writeAttr(platform::VideoMemory& video, long k, std::uint8_t attr) {
  if (onScreen(video, k)) video.cells()[static_cast<std::size_t>(k)].attr = attr;
}

// Hides the mouse pointer for the life of a write to video memory. The
// driver counts hides and shows, so guards nest inside a caller's own hide.
class PointerHidden {
 public:
  explicit PointerHidden(Toolkit& tk) : tk_(tk) { MouseHide(tk_, tk_.mouseFlag); }
  ~PointerHidden() { MouseShow(tk_, tk_.mouseFlag); }
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;

 private:
  Toolkit& tk_;
};

}  // namespace ui
