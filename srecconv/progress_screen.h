#pragma once
// The converter's console: the banner, the two file names and a running
// record count at row 12, column 12. On a terminal the screen is cleared and
// the count is rewritten in place with plain ANSI sequences; otherwise (a
// pipe or a file) the same texts come out as plain lines, one count line per
// record, without control sequences.
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace srecconv {

class ProgressScreen {
 public:
  ProgressScreen(std::FILE* out, bool isTerminal);

  void clear();
  void write(std::string_view text);
  void writeLine(std::string_view text);
  void showRecordCount(std::size_t count);
  void flush();

 private:
  std::FILE* out_;
  bool isTerminal_;
  bool atLineStart_ = true;
};

}  // namespace srecconv
