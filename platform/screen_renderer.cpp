#include "screen_renderer.h"

#include <string>

#include "cp437.h"

namespace platform {
namespace {

// A cell as the driver's software text cursor shows it.
Cell underPointer(Cell cell, const MouseDriver& mouse) {
  // The masks act on attribute and character as one word. For example, 0741h with screen mask
  // 77FFh and cursor mask 7700h becomes 7041h: the same character with its colours swapped.
  const auto word = static_cast<std::uint16_t>(cell.attr << 8 | cell.ch);
  const auto shown =
      static_cast<std::uint16_t>((word & mouse.textCursorScreenMask()) ^ mouse.textCursorMask());
  return Cell{static_cast<std::uint8_t>(shown & 0xFF), static_cast<std::uint8_t>(shown >> 8)};
}

}  // namespace

char32_t ScreenRenderer::glyph(std::uint8_t code) const {
  return utf8_ ? kCp437ToUnicode[code] : static_cast<char32_t>(cp437ToAscii(code));
}

void ScreenRenderer::render(const VideoMemory& video, const MouseDriver& mouse, TtyWriter& out) {
  const bool resized = out.lines() != lines_ || out.columns() != columns_ || video.rows() != rows_;
  if (resized || video.borderColour() != border_) valid_ = false;
  lines_ = out.lines();
  columns_ = out.columns();
  rows_ = video.rows();
  border_ = video.borderColour();

  if (lines_ < rows_ || columns_ < video.columns()) {
    // Most terminal windows open at 80 x 24: ask once for the size we
    // need each time the terminal becomes too small; the notice stays
    // until it is big enough.
    if (!tooSmall_) out.requestSize(rows_, video.columns());
    if (!valid_ || !tooSmall_) showNotice(video, out);
    tooSmall_ = true;
    valid_ = true;
    out.present();
    return;
  }
  if (!valid_ || tooSmall_) repaintFrame(video, out);
  tooSmall_ = false;

  const ScreenPlacement& at = placement_;
  const bool pointer = mouse.pointerShown();
  const std::vector<Cell>& cells = video.cells();
  const ColourDepth depth = out.depth();
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const int row = static_cast<int>(k) / video.columns() + 1;
    const int col = static_cast<int>(k) % video.columns() + 1;
    Cell cell = cells[k];
    if (pointer && row == mouse.pointerRow() && col == mouse.pointerCol()) cell = underPointer(cell, mouse);
    if (valid_ && cell == shown_[k]) continue;
    shown_[k] = cell;
    out.put(at.top + row - 2, at.left + col - 2, glyph(cell.ch), styleForAttribute(cell.attr, depth));
  }
  valid_ = true;

  const int row = video.cursorRow();
  const int col = video.cursorCol();
  const bool onScreen = row >= 1 && row <= rows_ && col >= 1 && col <= video.columns();
  const CursorLook look = !video.cursorVisible() || !onScreen         ? CursorLook::Hidden
                          : video.cursorShape() == CursorShape::Block ? CursorLook::Block
                                                                      : CursorLook::Underline;
  out.setCursor(onScreen ? at.top + row - 2 : 0, onScreen ? at.left + col - 2 : 0, look);
  out.present();
}

void ScreenRenderer::repaintFrame(const VideoMemory& video, TtyWriter& out) {
  placement_ =
      ScreenPlacement{(lines_ - rows_) / 2 + 1, (columns_ - video.columns()) / 2 + 1, rows_, video.columns()};
  // A monochrome display had no border colour.
  const std::uint8_t border = out.depth() == ColourDepth::Monochrome ? 0x07 : borderAttribute(border_);
  out.clear(styleForAttribute(border, out.depth()));
  shown_.assign(video.cells().size(), Cell{});
  valid_ = false;  // every cell goes out in this render
}

void ScreenRenderer::showNotice(const VideoMemory& video, TtyWriter& out) {
  const TtyStyle plain = styleForAttribute(0x07, out.depth());
  out.clear(plain);
  const std::string lines[] = {
      "The terminal is too small.",
      "Needed: " + std::to_string(video.columns()) + " x " + std::to_string(video.rows()) + ", now " +
          std::to_string(columns_) + " x " + std::to_string(lines_) + ".",
      "Enlarge the window to go on.",
      "Ctrl+C quits KORVIDANE without saving.",
  };
  int line = 0;
  for (const std::string& text : lines) {
    if (line >= lines_) break;
    for (int col = 0; col < static_cast<int>(text.size()) && col < columns_; ++col) {
      out.put(line, col, static_cast<char32_t>(text[static_cast<std::size_t>(col)]), plain);
    }
    ++line;
  }
  out.setCursor(0, 0, CursorLook::Hidden);
}

}  // namespace platform
