// A read position in an operand field. The evaluator, the encoder and the
// directives all advance the same cursor, left to right, without going back.
#pragma once

#include <cstddef>
#include <string_view>

namespace xasm {

struct Cursor {
  std::string_view text;
  std::size_t pos = 0;

  // The character `ahead` places on, or '\0' past the end.
  char peek(std::size_t ahead = 0) const {
    return pos + ahead < text.size() ? text[pos + ahead] : '\0';
  }
  void advance() {
    if (pos < text.size()) ++pos;
  }
  bool atEnd() const { return pos >= text.size(); }
};

}  // namespace xasm
