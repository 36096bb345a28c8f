// Centring a text in a field of blanks, as the boxes, bars and rows do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// `text` with blanks in front and behind to `width` characters; when the
// blanks do not split evenly the extra one goes behind. A text of `width`
// or more comes back whole: each caller has its own rule for those.
inline std::string centredIn(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  const std::size_t blanks = width - text.size();
  std::string centred(blanks / 2, ' ');
  centred += text;
  centred.append(blanks - blanks / 2, ' ');
  return centred;
}

}  // namespace ui
