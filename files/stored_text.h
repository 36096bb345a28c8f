// The text forms shared by the stored files (KORVIDAN.CNF, the profile
// files KORVIDAN.Unn): numbers in 14-column zones, separated on reading by
// blanks, commas or line ends; text fields between double quotes, with no
// escape for a quote, so a quote is stored as an apostrophe.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "ui/tables.h"

namespace files {

inline constexpr int kNumberZoneWidth = 14;

// One value in its 14-column zone: " 1" / "-1", a blank, then blanks to the
// zone's end.
std::string numberZone(int value);

// A field as it can be stored: double quotes become apostrophes, line ends blanks.
std::string storableField(std::string_view field);

// The next blank-, comma- or line-separated word; false at the end of the
// stream. The separator after the word stays in the stream.
bool nextStoredNumberWord(std::istream& in, std::string& word);

// A stored number: an optional sign and decimal digits within 16 bits;
// Overflow beyond them, TypeMismatch for anything that is not a number.
platform::dos::Status parseStoredNumber(std::string_view word, std::int16_t& value);

// Skips the rest of the current line and its line end.
void skipStoredLine(std::istream& in);

// The fields of one entry line into `entry` of the table: the texts between
// pairs of double quotes. An unclosed last quote takes the rest of the line;
// missing fields keep their values.
void readQuotedFields(std::string line, ui::StringTable& strings, int entry);

}  // namespace files
