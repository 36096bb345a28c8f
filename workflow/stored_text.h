// Reading the environment's stored texts item by item, as the profile files
// and the hand-off file are read (the zones and quoted fields they are
// written in are those of files/stored_text.h), and the bare number form.
//
// Reading rules. A number ends at a blank, a comma or a line end; the
// blanks after it and the line end that follows them belong to it, and an
// empty line counts as one number with value 0. A field is the text from a
// double quote to the next double quote (whatever lies before the first
// quote, line ends included, is skipped). A line is everything up to its CR
// LF (or LF). Every read answers false at the end of the text and leaves its
// target unchanged, so a file cut short keeps the rest of a table as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace workflow {

inline constexpr std::string_view kLineEnd = "\r\n";

// " 5 " for 5, "-1 " for -1: a blank or the minus sign, the digits, a blank.
std::string numberText(int value);

class StoredTextReader {
 public:
  explicit StoredTextReader(std::string_view text) : text_(text) {}

  bool number(std::int16_t& value);
  bool number(int& value);
  bool field(std::string& value);
  bool line(std::string& value);
  // The next `count` characters as they stand (fewer at the end of the text).
  std::string characters(std::size_t count);
  bool atEnd() const { return position_ >= text_.size(); }

 private:
  bool skipLineEnd();
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace workflow
