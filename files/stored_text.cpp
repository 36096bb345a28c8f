#include "files/stored_text.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace files {

using platform::dos::DosError;
using platform::dos::Status;

namespace {

bool isNumberSeparator(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

bool nextStoredNumberWord(std::istream& in, std::string& word) {
  word.clear();
  int c;
  while ((c = in.get()) != std::char_traits<char>::eof() && isNumberSeparator(static_cast<char>(c))) {
  }
  while (c != std::char_traits<char>::eof() && !isNumberSeparator(static_cast<char>(c))) {
    word += static_cast<char>(c);
    c = in.get();
  }
  // The separator after the word stays in the stream, so the line it ends
  // can still be skipped as a whole.
  if (c != std::char_traits<char>::eof()) in.unget();
  return !word.empty();
}

// A settings value: an optional sign and decimal digits, within 16 bits.
Status parseStoredNumber(std::string_view word, std::int16_t& value) {
  std::string_view digits = word;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  long magnitude = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  const bool allDigits = !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front())) &&
                         end == digits.data() + digits.size();
  if (!allDigits) return DosError::TypeMismatch;
  const long number = negative ? -magnitude : magnitude;
  if (ec == std::errc::result_out_of_range || number < std::numeric_limits<std::int16_t>::min() ||
      number > std::numeric_limits<std::int16_t>::max()) {
    return DosError::Overflow;
  }
  value = static_cast<std::int16_t>(number);
  return {};
}

// The rest of the current line, up to and including its line end.
void skipStoredLine(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

// The fields of one entry line: the texts between pairs of double quotes.
// An unclosed last quote takes the rest of the line; missing fields keep
// their values.
void readQuotedFields(std::string line, ui::StringTable& strings, int entry) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::size_t at = 0;
  for (int field = 1; field <= ui::StringTable::kFields; ++field) {
    const std::size_t open = line.find('"', at);
    if (open == std::string::npos) return;
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) {
      strings.field(entry, field) = line.substr(open + 1);
      return;
    }
    strings.field(entry, field) = line.substr(open + 1, close - open - 1);
    at = close + 1;
  }
}

std::string numberZone(int value) {
  std::string zone =
      (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -static_cast<long>(value) : value) + " ";
  if (zone.size() < static_cast<std::size_t>(kNumberZoneWidth)) zone.resize(kNumberZoneWidth, ' ');
  return zone;
}

std::string storableField(std::string_view field) {
  std::string stored(field);
  for (char& c : stored) {
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return stored;
}

}  // namespace files
