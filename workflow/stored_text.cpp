/*
 * Converts numbers and text fields to their stored form and reads them back. StoredTextReader
 * walks forward through a text it does not own, which must outlive it, and each read takes its
 * item together with the item's terminator, so reads of different kinds can follow one another.
 * They have to be called in the order the items were written. The position stays within the text
 * length, which the substr calls depend on.
 */
#include "workflow/stored_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace workflow {

namespace {

// Used by separatedNumber, for which line ends are plain separators with no meaning of their own.
bool isSeparator(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t'; }

// Sorts a word into read, not a number or too large, and sets value only when it was read.
// "-32768" is read, "+40000" is too large, "12a" and "--5" are not numbers.
NumberWord parseSixteenBits(std::string_view word, std::int16_t& value) {
  std::string_view digits = word;
  bool negative = false;
  // The sign is taken off by hand because from_chars does not accept a plus.
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  long magnitude = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // When the digits overflow, from_chars still moves end past them, so such a word passes this
  // test and is reported as too large below.
  const bool allDigits = !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front())) &&
                         end == digits.data() + digits.size();
  if (!allDigits) return NumberWord::NotANumber;
  // The sign is applied before the range test, so that 32768 is accepted when negative and refused
  // when positive.
  const long number = negative ? -magnitude : magnitude;
  if (ec == std::errc::result_out_of_range || number < std::numeric_limits<std::int16_t>::min() ||
      number > std::numeric_limits<std::int16_t>::max())
    return NumberWord::TooLarge;
  value = static_cast<std::int16_t>(number);
  return NumberWord::Read;
}

}  // namespace

std::string numberText(int value) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits + " ";
}

// Pads the number with blanks to the zone width; a longer number is not cut.
std::string numberZone(int value) {
  std::string zone = numberText(value);
  if (zone.size() < static_cast<std::size_t>(kNumberZoneWidth)) zone.resize(kNumberZoneWidth, ' ');
  return zone;
}

// A double quote would end the field early when read back, so it is stored as an apostrophe, and
// line ends become blanks. The length stays the same, but the original characters do not come
// back.
std::string storableField(std::string_view field) {
  std::string stored(field);
  for (char& c : stored) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return stored;
}

// Collects at most `most` fields and ignores what lies between them. Unlike
// StoredTextReader::field, it keeps an unclosed last field up to the line end: "A","B without its
// last quote still gives A and B.
std::vector<std::string> quotedFields(std::string_view line, std::size_t most) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (fields.size() < most) {
    const std::size_t open = line.find('"', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos) {
      fields.emplace_back(line.substr(open + 1));
      break;
    }
    fields.emplace_back(line.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return fields;
}

// Takes one line end, whether CR LF, CR or LF, so that a following empty line is left for the next
// read.
bool StoredTextReader::skipLineEnd() {
  if (position_ < text_.size() && text_[position_] == '\r') {
    ++position_;
    if (position_ < text_.size() && text_[position_] == '\n') ++position_;
    return true;
  }
  if (position_ < text_.size() && text_[position_] == '\n') {
    ++position_;
    return true;
  }
  return false;
}

// Takes one comma at most after the number. From "3,,4" three calls give 3, 0 and 4, the middle
// word being empty.
bool StoredTextReader::number(int& value) {
  while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  if (atEnd()) return false;
  if (skipLineEnd()) {  // an empty line: one item, 0
    value = 0;
    return true;
  }
  const std::size_t start = position_;
  while (position_ < text_.size() && text_[position_] != ' ' && text_[position_] != ',' &&
         text_[position_] != '\r' && text_[position_] != '\n')
    ++position_;
  // Copied because strtol needs a terminated string.
  const std::string word(text_.substr(start, position_ - start));
  if (position_ < text_.size() && text_[position_] == ',') ++position_;
  while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  skipLineEnd();
  // A word that does not begin with a number gives 0, and "12abc" gives 12.
  value = static_cast<int>(std::strtol(word.c_str(), nullptr, 10));
  return true;
}

bool StoredTextReader::number(std::int16_t& value) {
  int wide = 0;
  if (!number(wide)) return false;
  value = static_cast<std::int16_t>(wide);
  return true;
}

bool StoredTextReader::field(std::string& value) {
  const std::size_t open = text_.find('"', position_);
  if (open == std::string_view::npos) {
    // Moving to the end makes the reads that follow fail too, so they do not pick up pieces of a
    // damaged entry.
    position_ = text_.size();
    return false;
  }
  const std::size_t close = text_.find('"', open + 1);
  if (close == std::string_view::npos) {  // an unclosed field: the file was cut short
    position_ = text_.size();
    return false;
  }
  value = std::string(text_.substr(open + 1, close - open - 1));
  position_ = close + 1;
  // The line end after an entry's last field belongs to it.
  skipLineEnd();
  return true;
}

// Runs of separators count as one, so "1,,2" gives 1 and 2, where number() would find a 0 between
// them. The word is passed over even when it cannot be read, so the next call goes on behind it.
NumberWord StoredTextReader::separatedNumber(std::int16_t& value) {
  while (position_ < text_.size() && isSeparator(text_[position_])) ++position_;
  const std::size_t start = position_;
  while (position_ < text_.size() && !isSeparator(text_[position_])) ++position_;
  if (position_ == start) return NumberWord::End;
  return parseSixteenBits(text_.substr(start, position_ - start), value);
}

bool StoredTextReader::line(std::string& value) {
  if (atEnd()) return false;
  std::size_t end = position_;
  while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  value = std::string(text_.substr(position_, end - position_));
  position_ = end;
  skipLineEnd();
  return true;
}

// Ends at LF alone, so a CR before it stays in the value, unlike in line().
bool StoredTextReader::lineToLineFeed(std::string& value) {
  if (atEnd()) return false;
  const std::size_t end = std::min(text_.find('\n', position_), text_.size());
  value = std::string(text_.substr(position_, end - position_));
  // Without an LF, end is already the text length, and end + 1 would lie outside the text.
  position_ = std::min(end + 1, text_.size());
  return true;
}

void StoredTextReader::skipLine() {
  const std::size_t end = text_.find('\n', position_);
  position_ = end == std::string_view::npos ? text_.size() : end + 1;
}

std::string StoredTextReader::characters(std::size_t count) {
  const std::string_view taken = text_.substr(position_, count);
  position_ += taken.size();
  return std::string(taken);
}

}  // namespace workflow
