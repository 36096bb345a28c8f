// Next word: a tokenizer that keeps its text and position between calls.
// A non-empty text starts over with it; an empty one continues the last.
// Delimiters are skipped, then the word runs to the next delimiter; at the
// end the answer is empty.
#pragma once

#include <string>
#include <string_view>

namespace files {

class WordSplitter {
 public:
  std::string next(std::string_view text, std::string_view delimiters);

 private:
  std::string text_;
  std::size_t position_ = 0;
};

}  // namespace files
