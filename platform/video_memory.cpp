/*
 * Holds the text screen as one row-major array of character and attribute cells, addressed from
 * row 1, column 1. Writers change cells and cursor; the text and attribute dumps read them back.
 */
#include "platform/video_memory.h"

#include <map>

#include "cp437.h"

namespace platform {

VideoMemory::VideoMemory(int rows) : rows_(rows), cells_(static_cast<std::size_t>(rows) * kColumns) {}

void VideoMemory::setRows(int rows) {
  // A new size blanks the contents and homes the cursor; old cells are not carried over.
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(rows) * kColumns, Cell{});
  cursorRow_ = 1;
  cursorCol_ = 1;
}

void VideoMemory::put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  const long k = static_cast<long>(row - 1) * kColumns + (col - 1);
  // Only the linear index is checked: column kColumns + 1 of row 1 lands in row 2, column 1, while
  // cells beyond the buffer are dropped.
  if (k < 0 || k >= static_cast<long>(cells_.size())) return;
  cells_[static_cast<std::size_t>(k)] = Cell{ch, attr};
}

void VideoMemory::clear(std::uint8_t attr) { cells_.assign(cells_.size(), Cell{' ', attr}); }

void VideoMemory::setCursor(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
}

std::string VideoMemory::rowText(int row) const {
  std::string line;
  for (int col = 1; col <= kColumns; ++col) line += cp437ToUtf8(at(row, col).ch);
  return line;
}

std::string VideoMemory::text() const {
  std::string out;
  for (int row = 1; row <= rows_; ++row) out += rowText(row) + '\n';
  return out;
}

std::string VideoMemory::attributeMap() const {
  // Letters are handed out in order of first appearance, so a golden map
  // stays stable when unrelated colours change elsewhere on the screen.
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::map<std::uint8_t, char> letterOf;
  std::string legend;
  std::string grid;
  for (int row = 1; row <= rows_; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const std::uint8_t attr = at(row, col).attr;
      // The size is read before the insertion, so the first attribute gets 'a'. The modulus, 62,
      // leaves out the terminating NUL; a 63rd attribute would reuse 'a'.
      auto [it, added] = letterOf.try_emplace(attr, kLetters[letterOf.size() % (sizeof kLetters - 1)]);
      if (added) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        if (!legend.empty()) legend += ' ';
        legend += it->second;
        legend += '=';
        // High digit first: attribute 0x1F as the first one seen gives "a=1F".
        legend += kHex[attr >> 4];
        legend += kHex[attr & 15];
      }
      grid += it->second;
    }
    grid += '\n';
  }
  return legend + '\n' + grid;
}

}  // namespace platform
