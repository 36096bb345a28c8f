/*
 * Hands out a text's words one call at a time: a non-empty text starts afresh, an empty one
 * continues in the kept text where the last word ended.
 */
#include "files/next_word.h"

namespace files {

std::string WordSplitter::next(std::string_view text, std::string_view delimiters) {
  if (!text.empty()) {
    text_ = text;
    position_ = 0;
  }
  const std::size_t start = text_.find_first_not_of(delimiters, position_);
  if (start == std::string::npos) {
    position_ = text_.size();
    return {};
  }
  std::size_t end = text_.find_first_of(delimiters, start);
  if (end == std::string::npos) end = text_.size();
  position_ = end;
  return text_.substr(start, end - start);
}

}  // namespace files
