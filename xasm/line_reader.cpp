/*
 * Walks a cursor, pos_, over the bytes and hands out each line as a view into them, without
 * copying. The bytes must therefore outlive the reader and its lines.
 */
#include "line_reader.h"

namespace xasm {

namespace {
constexpr char ctrlZ = '\x1a';
}

LineReader::LineReader(std::string_view bytes) : bytes_(bytes) {
  while (!bytes_.empty() && bytes_.back() == ctrlZ) bytes_.remove_suffix(1);
}

bool LineReader::next(std::string_view& line) {
  if (pos_ >= bytes_.size()) return false;
  const std::size_t start = pos_;
  std::size_t end = start;
  // Length of the line end at `at`, 0 when there is none.
  auto lineEndAt = [this](std::size_t at) -> std::size_t {
    if (at >= bytes_.size()) return 0;
    if (bytes_[at] == '\n') return 1;
    if (bytes_[at] == '\r' && at + 1 < bytes_.size() && bytes_[at + 1] == '\n') return 2;
    return 0;
  };
  while (end < bytes_.size() && end - start < maxLineLength && lineEndAt(end) == 0) ++end;
  // The line end is consumed even after exactly 511 characters, so such a line is not followed by
  // an empty one.
  pos_ = end + lineEndAt(end);

  line = bytes_.substr(start, end - start);
  if (const std::size_t nul = line.find('\0'); nul != std::string_view::npos) {
    line = line.substr(0, nul);
  }
  return true;
}

}  // namespace xasm
