/*
 * Decodes caret notation in one pass, copying all other text unchanged.
 */
#include "caret.h"

#include <cctype>

namespace terminal {

std::string fromCaretNotation(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size()) {
      // "^m" gives 109, upper-cased to 77, minus 64: code 13.
      const int upper = std::toupper(static_cast<unsigned char>(text[i + 1]));
      if (upper >= 64) {
        out += static_cast<char>(upper - 64);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace terminal
