// The tty writer over ncursesw: cells go into stdscr, present() sends
// the difference with wnoutrefresh + doupdate.
//
// Colours are colour pairs numbered from the ANSI foreground and background,
// arranged so that pair 0 (which ncurses reserves) is white on black, the
// PC's normal attribute; each is made when first used. The depth is decided once: monochrome when forced or
// when the terminal has fewer than 8 colours, 16 colours when the terminal
// has them and 256 pairs, 8 otherwise. Needs a current ncurses screen.
#pragma once

#include <bitset>

#include "tty_writer.h"

namespace platform {

class CursesWriter : public TtyWriter {
 public:
  // `outputFd` is the terminal ncurses writes to (the cursor shape goes there).
  CursesWriter(bool forceMonochrome, int outputFd);

  int lines() const override;
  int columns() const override;
  ColourDepth depth() const override { return depth_; }

  void put(int line, int column, char32_t glyph, const TtyStyle& style) override;
  void clear(const TtyStyle& style) override;
  void setCursor(int line, int column, CursorLook look) override;
  void present() override;
  void requestSize(int lines, int columns) override;

  // After endwin(): the cursor state on the terminal is unknown again.
  void forgetCursor() {
    shownLook_ = -1;
    dirty_ = true;
  }

 private:
  // The style's pair, made on first use.
  short pairFor(const TtyStyle& style);
  short pairNumber(const TtyStyle& style) const;

  void showCursor() const;

  ColourDepth depth_;
  int outputFd_;
  int cursorLine_ = 0, cursorColumn_ = 0;
  CursorLook look_ = CursorLook::Underline;
  int shownLook_ = -1;
  bool dirty_ = true;  // something to send: an idle flush with no change costs nothing
  std::bitset<256> madePairs_;
};

}  // namespace platform
