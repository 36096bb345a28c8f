// The help files in their fixed-record layouts, in the home directory.
//
// KORVIDAN.IDX, records of 86 bytes numbered from 1 (the count is the file
// length divided by 86, rounded down):
//   0   80 bytes  topic title, blank-padded; "Main.Sub" names a sub-entry
//   80  int16 LE  first record of the topic in the help text
//   82  int16 LE  end mark of the topic
//   84  int16 LE  record at which the viewer opens the topic
//
// KORVIDAN.HLC, records of 94 bytes numbered from 1, one screen line each;
// the first 90 bytes are the line's text (the builder ends each record with
// CR LF so the file also reads as text). In the text a pair of backquotes
// encloses highlighted words; 70 C4h (─) in a row draw a single rule across
// the screen and 70 CDh (═) a double one.
//
// The parsers take bytes and never read past them: records that point
// before the first or past the last record of the text give blank lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_context.h"

namespace files {

inline constexpr std::size_t kHelpIndexRecord = 86;
inline constexpr std::size_t kHelpTitleWidth = 80;
inline constexpr std::size_t kHelpTextRecord = 94;
inline constexpr std::size_t kHelpLineWidth = 90;
inline constexpr int kHelpPageLines = 23;

inline constexpr const char* kHelpIndexName = "\\KORVIDAN.IDX";
inline constexpr const char* kHelpTextName = "\\KORVIDAN.HLC";

struct HelpTopic {
  std::string title;  // 80 characters as stored
  int first = 0;      // first record in the help text
  int end = 0;        // end mark
  int opening = 0;    // record the viewer opens at
  friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

std::vector<HelpTopic> parseHelpIndex(std::string_view bytes);
std::string encodeHelpTopic(const HelpTopic& topic);
std::string encodeHelpLine(std::string_view text);

// The line of the index list: four blanks and the text after the first "."
// for a sub-entry, else the title unchanged.
std::string helpIndexLine(const std::string& title);

// Where a topic opens and how many pages it has (23 lines each). The page
// count is (end - first) / 23 rounded up, at least 1; the opening page lies
// within 1 and the page count.
struct HelpPages {
  int current = 1;
  int count = 1;
};
HelpPages helpPages(const HelpTopic& topic);

// The text of the lines of `page` (from 1) of a topic: up to 23 lines, fewer
// when the text file ends earlier.
std::vector<std::string> helpPageLines(std::string_view text, int first, int page);

// The files read from the home directory; false when one is missing or
// cannot be read (nothing is shown; the caller tells the user).
bool readHelpFile(FileContext& context, const char* name, std::string& bytes);

}  // namespace files
