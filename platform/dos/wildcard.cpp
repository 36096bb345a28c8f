/*
 * Matches a DOS pattern against a name without regard to case, using a table of partial answers
 * instead of recursion, so the work grows with the product of the two lengths.
 */
#include "wildcard.h"

#include <cctype>
#include <vector>

namespace platform::dos {

bool matchesWildcard(std::string_view pattern, std::string_view name) {
  const std::size_t p = pattern.size();
  const std::size_t n = name.size();
  // matches[i][j]: pattern from i matches name from j; filled from the end.
  std::vector<std::vector<char>> matches(p + 1, std::vector<char>(n + 1, 0));
  matches[p][n] = 1;
  for (std::size_t i = p; i-- > 0;) {
    for (std::size_t j = n + 1; j-- > 0;) {
      const bool atEnd = j == n;
      const char c = pattern[i];
      bool m = false;
      if (c == '*') {
        m = matches[i + 1][j] || (!atEnd && matches[i][j + 1]);
      } else if (c == '?') {
        m = (!atEnd && matches[i + 1][j + 1]) || ((atEnd || name[j] == '.') && matches[i + 1][j]);
      } else if (c == '.') {
        // A dot also matches the end of the name, so "*.*" finds "README".
        m = atEnd ? matches[i + 1][j] : (name[j] == '.' && matches[i + 1][j + 1]);
      } else {
        m = !atEnd &&
            std::toupper(static_cast<unsigned char>(c)) == std::toupper(static_cast<unsigned char>(name[j])) &&
            matches[i + 1][j + 1];
      }
      matches[i][j] = m;
    }
  }
  return matches[0][0];
}

}  // namespace platform::dos
