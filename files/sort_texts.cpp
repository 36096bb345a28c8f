#include "sort_texts.h"

#include <algorithm>

namespace files {

void sortTexts(std::vector<std::string>& texts, int first, int last) {
  if (first < 0) first = 0;
  if (last >= static_cast<int>(texts.size())) last = static_cast<int>(texts.size()) - 1;
  if (first >= last) return;
  // std::string compares through char_traits<char>, which orders as unsigned bytes.
  std::sort(texts.begin() + first, texts.begin() + last + 1);
}

}  // namespace files
