// The text forms of the environment's stored files (KORVIDAN.CNF, the
// profile files KORVIDAN.Unn, the hand-off file KORVCHAN.DAT): how numbers
// and fields are written, and one reader that takes them back.
//
// Writing. A number is a blank or "-", the digits and a blank (" 5 ",
// "-1 "), in the settings sections padded to a zone of 14 columns. A text
// field stands between double quotes; the formats have no escape, so a
// double quote is stored as an apostrophe and a line end as a blank.
//
// Reading. Two rules for numbers, because the files have always been read
// by two different routines and files in the field rely on both:
// - KORVIDAN.CNF (separatedNumber): a number is the next word between
//   blanks, commas and line ends, wherever the lines fall, and a word that
//   is no 16-bit number is an error the user is told about;
// - the profile and hand-off files (number): a number ends at a blank,
//   comma or line end, the blanks after it and the line end that follows
//   them belong to it, and an empty line is one number of its own, 0 (the
//   two empty lines of a profile file are read so); a value is taken as it
//   stands.
// A field is the text from a double quote to the next one (whatever lies
// before the first quote, line ends included, is skipped); KORVIDAN.CNF's
// entries are read line by line with quotedFields instead. A line is
// everything up to its CR LF (or LF). Every read answers false at the end of
// the text and leaves its target unchanged, so a file cut short keeps the
// rest of a table as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace workflow {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr int kNumberZoneWidth = 14;
inline constexpr int kNumbersPerLine = 6;  // the settings sections' zones on a line

// " 5 " for 5, "-1 " for -1.
std::string numberText(int value);
// The number in its 14-column zone.
std::string numberZone(int value);
// A field as it can be stored: double quotes become apostrophes, line ends blanks.
std::string storableField(std::string_view field);

// One entry of a string table as its stored line: every field between
// double quotes, one after the other, then the line end. A template, so
// the hand-off file's code need not know the program's tables.
template <typename Table>
std::string entryLine(const Table& strings, int entry) {
  std::string line;
  for (int field = 1; field <= Table::kFields; ++field)
    line += '"' + storableField(strings.field(entry, field)) + '"';
  line += kLineEnd;
  return line;
}

// The texts between pairs of double quotes on one line, at most `most` of
// them; an unclosed last quote takes the rest of the line.
std::vector<std::string> quotedFields(std::string_view line, std::size_t most);

enum class NumberWord { Read, End, TooLarge, NotANumber };

class StoredTextReader {
 public:
  explicit StoredTextReader(std::string_view text) : text_(text) {}

  // The profile and hand-off files' rules.
  bool number(std::int16_t& value);
  bool number(int& value);
  bool field(std::string& value);

  // KORVIDAN.CNF's rule: the separator after the number stays unread, so
  // the line it ends can still be skipped whole.
  NumberWord separatedNumber(std::int16_t& value);

  bool line(std::string& value);
  // KORVIDAN.CNF's entry lines: everything up to a line feed (a CR before
  // it stays, for quotedFields to drop).
  bool lineToLineFeed(std::string& value);
  // The rest of the current line and its line end.
  void skipLine();
  // The next `count` characters as they stand (fewer at the end of the text).
  std::string characters(std::size_t count);
  bool atEnd() const { return position_ >= text_.size(); }

 private:
  bool skipLineEnd();
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace workflow
