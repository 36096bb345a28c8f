// The tty as the renderer sees it: a grid of cells that take a glyph in
// a style, a cursor, and a moment when the changes are sent.
//
// The ncurses writer is the real one; tests use an in-memory writer to see
// exactly which cells the renderer sends. Coordinates are 0-based terminal
// cells.
#pragma once

#include "tty_style.h"

namespace platform {

enum class CursorLook { Hidden, Underline, Block };

class TtyWriter {
 public:
  virtual ~TtyWriter() = default;

  virtual int lines() const = 0;
  virtual int columns() const = 0;
  virtual ColourDepth depth() const = 0;

  // One cell: a Unicode glyph (ASCII only when the locale is not UTF-8).
  virtual void put(int line, int column, char32_t glyph, const TtyStyle& style) = 0;
  // Every cell blank in `style`.
  virtual void clear(const TtyStyle& style) = 0;
  virtual void setCursor(int line, int column, CursorLook look) = 0;
  // Sends what was put since the last present().
  virtual void present() = 0;
  // Asks the terminal to make its window `lines` x `columns`; it may not.
  virtual void requestSize(int lines, int columns) = 0;
};

}  // namespace platform
