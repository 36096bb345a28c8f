#include "wildcard.h"

#include <cctype>
#include <utility>
#include <vector>

namespace platform::dos {

bool matchesWildcard(std::string_view pattern, std::string_view name) {
  const std::size_t p = pattern.size();
  const std::size_t n = name.size();
  // Row i of the table says, for each j, whether the pattern from i matches
  // the name from j; each row needs only the one below it, so two rows do.
  std::vector<char> below(n + 1, 0), row(n + 1, 0);
  below[n] = 1;
  for (std::size_t i = p; i-- > 0;) {
    const char c = pattern[i];
    for (std::size_t j = n + 1; j-- > 0;) {
      const bool atEnd = j == n;
      bool m = false;
      if (c == '*') {
        m = below[j] || (!atEnd && row[j + 1]);
      } else if (c == '?') {
        m = (!atEnd && below[j + 1]) || ((atEnd || name[j] == '.') && below[j]);
      } else if (c == '.') {
        m = atEnd ? below[j] : (name[j] == '.' && below[j + 1]);
      } else {
        m = !atEnd &&
            std::toupper(static_cast<unsigned char>(c)) == std::toupper(static_cast<unsigned char>(name[j])) &&
            below[j + 1];
      }
      row[j] = m;
    }
    std::swap(below, row);
  }
  return below[0];
}

}  // namespace platform::dos
