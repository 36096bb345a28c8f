// Copies video memory to the terminal, sending only what changed.
//
// The renderer keeps the cells it last sent and compares video memory with
// them on every render, so one changed cell costs one cell of output. The
// 80 x N screen is centred on a larger terminal, the rest painted in the
// border colour (plain on a monochrome display); a terminal too small for it
// is asked to resize its window and shows a notice instead until it is
// resized (the notice names the one key that still acts there, Ctrl+C). The mouse pointer cell is drawn
// through the driver's text cursor masks (AND screen mask, XOR cursor mask),
// inverting it as the DOS driver did. In a UTF-8 locale CP437 becomes
// Unicode; otherwise ASCII stand-ins.
#pragma once

#include <vector>

#include "input_event.h"
#include "platform/mouse_driver.h"
#include "tty_writer.h"
#include "platform/video_memory.h"

namespace platform {

class ScreenRenderer {
 public:
  explicit ScreenRenderer(bool utf8) : utf8_(utf8) {}

  // The next render repaints everything (after resume, resize, or when the
  // terminal's contents are unknown).
  void invalidate() { valid_ = false; }
  void render(const VideoMemory& video, const MouseDriver& mouse, TtyWriter& out);

  // Where the screen lies on the terminal since the last render.
  const ScreenPlacement& placement() const { return placement_; }
  bool tooSmall() const { return tooSmall_; }

 private:
  void repaintFrame(const VideoMemory& video, TtyWriter& out);
  void showNotice(const VideoMemory& video, TtyWriter& out);
  char32_t glyph(std::uint8_t code) const;

  bool utf8_;
  bool valid_ = false;
  bool tooSmall_ = false;
  int lines_ = 0, columns_ = 0, rows_ = 0;
  std::uint8_t border_ = 0;
  std::vector<Cell> shown_;
  ScreenPlacement placement_;
};

}  // namespace platform
