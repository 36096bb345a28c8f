// The text screen as video memory: 80 x N cells of character + attribute.
//
// Programs write cells directly, as they wrote the PC's video segment; a
// renderer (terminal or headless) shows the buffer. The buffer is a plain
// value: tests compare its text and attribute grids with golden screens.
// Rows and columns are 1-based at this interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Underline, Block };

class VideoMemory {
 public:
  static constexpr int kColumns = 80;

  explicit VideoMemory(int rows = 25);

  int rows() const { return rows_; }
  int columns() const { return kColumns; }
  // Changing the row count (25, 43, 50) clears the screen, as a mode set did.
  void setRows(int rows);

  Cell& at(int row, int col) { return cells_[index(row, col)]; }
  const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
  // Linear access: cell k lies at ((row - 1) * 80 + (col - 1)); writes past
  // the last cell are dropped, so a string running off the screen is harmless.
  std::vector<Cell>& cells() { return cells_; }
  const std::vector<Cell>& cells() const { return cells_; }
  void put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  void clear(std::uint8_t attr = 0x07);

  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  bool cursorVisible() const { return cursorVisible_; }
  CursorShape cursorShape() const { return cursorShape_; }
  void setCursor(int row, int col);
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  void setCursorShape(CursorShape shape) { cursorShape_ = shape; }

  std::uint8_t borderColour() const { return border_; }
  void setBorderColour(std::uint8_t colour) { border_ = colour & 0x0F; }

  // Golden-screen forms: the characters as UTF-8 text, one line per row;
  // the attributes as a legend line ("a=1F b=70 ...") followed by one letter
  // per cell.
  std::string text() const;
  std::string rowText(int row) const;
  std::string attributeMap() const;

 private:
  std::size_t index(int row, int col) const {
    return static_cast<std::size_t>((row - 1) * kColumns + (col - 1));
  }

  int rows_;
  std::vector<Cell> cells_;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
  bool cursorVisible_ = true;
  CursorShape cursorShape_ = CursorShape::Underline;
  std::uint8_t border_ = 0;
};

}  // namespace platform
