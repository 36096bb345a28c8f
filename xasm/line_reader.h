// Cuts the bytes of a source file into lines the way a DOS text file reads:
// CR LF and LF end a line, Ctrl-Z bytes at the very end of the file are not
// text, and a physical line longer than 511 characters is taken as several
// lines of at most 511 characters. A NUL byte ends the text of its line (the
// rest of that physical line is skipped). A last line without a line end is
// still a line.
#pragma once

#include <cstddef>
#include <string_view>

namespace xasm {

inline constexpr std::size_t maxLineLength = 511;

class LineReader {
 public:
  explicit LineReader(std::string_view bytes);

  // Gives the next line without its line end; false at the end of the file.
  bool next(std::string_view& line);

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace xasm
