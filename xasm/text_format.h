// Small formatters for the listing and the printouts. A listing line is
// built field by field into one string; doing it without a printf-style call
// per field keeps a listed run close to an unlisted one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xasm {

inline constexpr char lowerHexDigits[] = "0123456789abcdef";

// "%02x"
inline void appendHex2(std::string& out, unsigned byte) {
  out += lowerHexDigits[(byte >> 4) & 0xF];
  out += lowerHexDigits[byte & 0xF];
}

// "%04x"
inline void appendHex4(std::string& out, std::uint16_t word) {
  appendHex2(out, word >> 8);
  appendHex2(out, word & 0xFF);
}

// "%0*u": at least `width` digits, leading zeros.
inline void appendZeroPadded(std::string& out, std::uint32_t value, std::size_t width) {
  char digits[10];
  std::size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (n < width) out.append(width - n, '0');
  while (n > 0) out += digits[--n];
}

// "%*d": right-aligned in `width` columns.
inline void appendRightAligned(std::string& out, int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), ' ');
  out += digits;
}

// "%-*s": left-aligned in `width` columns, never cut.
inline void appendLeftAligned(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  if (text.size() < width) out.append(width - text.size(), ' ');
}

// A symbol as both tables start it: the name in 16 columns, a blank and
// the value in four hex digits.
inline void appendNameAndValue(std::string& out, std::string_view name, std::uint16_t value) {
  appendLeftAligned(out, name, 16);
  out += ' ';
  appendHex4(out, value);
}

}  // namespace xasm
