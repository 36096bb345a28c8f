#include "curses_writer.h"

#include "tty_output.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>

#define NCURSES_NOMACROS
#include <curses.h>

namespace platform {
namespace {

// DECSCUSR shapes; they blink, as the PC's cursor did.
constexpr int kBlinkingBlock = 1;
constexpr int kBlinkingUnderline = 3;

ColourDepth chooseDepth(bool forceMonochrome) {
  if (forceMonochrome || !has_colors() || start_color() == ERR || COLORS < 8) return ColourDepth::Monochrome;
  return COLORS >= 16 && COLOR_PAIRS >= 256 ? ColourDepth::Sixteen : ColourDepth::Eight;
}

}  // namespace

CursesWriter::CursesWriter(bool forceMonochrome, int outputFd)
    : depth_(chooseDepth(forceMonochrome)), outputFd_(outputFd) {
  if (depth_ != ColourDepth::Monochrome) assume_default_colors(7, 0);
}

// A pair is made the first time a cell needs it: making all 256 at the
// start cost a tenth of a millisecond, and a screen uses a handful.
short CursesWriter::pairFor(const TtyStyle& style) {
  const short pair = pairNumber(style);
  if (pair != 0 && !madePairs_[static_cast<std::size_t>(pair)]) {
    const int colours = depth_ == ColourDepth::Sixteen ? 16 : 8;
    init_pair(pair, static_cast<short>(style.foreground % colours), static_cast<short>(style.background % colours));
    madePairs_[static_cast<std::size_t>(pair)] = true;
  }
  return pair;
}

short CursesWriter::pairNumber(const TtyStyle& style) const {
  switch (depth_) {
    case ColourDepth::Sixteen:
      return static_cast<short>((style.foreground ^ 7) + style.background * 16);
    case ColourDepth::Eight:
      return static_cast<short>(((style.foreground & 7) ^ 7) + (style.background & 7) * 8);
    case ColourDepth::Monochrome:
      break;
  }
  return 0;
}

int CursesWriter::lines() const { return getmaxy(stdscr); }
int CursesWriter::columns() const { return getmaxx(stdscr); }

void CursesWriter::put(int line, int column, char32_t glyph, const TtyStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.underline) attributes |= A_UNDERLINE;
  if (style.reverse) attributes |= A_REVERSE;
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, attributes, pairFor(style), nullptr);
  // The bottom-right cell reports ERR because the cursor cannot move past
  // it; ncurses still draws it.
  mvwadd_wch(stdscr, line, column, &cell);
  dirty_ = true;
}

void CursesWriter::clear(const TtyStyle& style) {
  cchar_t blank;
  const wchar_t space[2] = {L' ', L'\0'};
  setcchar(&blank, space, style.reverse ? A_REVERSE : A_NORMAL, pairFor(style), nullptr);
  wbkgrndset(stdscr, &blank);
  werase(stdscr);
  // Back to a neutral background so later cells keep exactly their own style.
  setcchar(&blank, space, A_NORMAL, 0, nullptr);
  wbkgrndset(stdscr, &blank);
  dirty_ = true;
}

void CursesWriter::setCursor(int line, int column, CursorLook look) {
  dirty_ = dirty_ || line != cursorLine_ || column != cursorColumn_ || look != look_;
  cursorLine_ = line;
  cursorColumn_ = column;
  look_ = look;
}

// Visibility first, through ncurses (cnorm): some "very visible" forms
// (tmux's and screen's cvvis) change the shape but never show a cursor that
// civis hid. Then the shape, by the terminal's DECSCUSR where terminfo
// names it, else by ncurses' very visible cursor for the block. curs_set
// sends at once, so the shape written after it keeps its place.
void CursesWriter::showCursor() const {
  if (look_ == CursorLook::Hidden) {
    curs_set(0);
    return;
  }
  curs_set(1);
  if (const char* shape = capability("Ss")) {
    writeAll(outputFd_, tiparm(shape, look_ == CursorLook::Block ? kBlinkingBlock : kBlinkingUnderline));
  } else if (look_ == CursorLook::Block) {
    curs_set(2);
  }
}

void CursesWriter::requestSize(int lines, int columns) {
  writeAll(outputFd_, windowSizeRequest(lines, columns));
}

void CursesWriter::present() {
  if (!dirty_) return;
  dirty_ = false;
  if (look_ != CursorLook::Hidden) wmove(stdscr, cursorLine_, cursorColumn_);
  wnoutrefresh(stdscr);
  const int wanted = static_cast<int>(look_);
  if (wanted != shownLook_) {
    showCursor();
    shownLook_ = wanted;
  }
  doupdate();
}

}  // namespace platform
