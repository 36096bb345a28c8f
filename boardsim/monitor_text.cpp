/*
 * Splits, compares, parses and formats the monitor's text, keeping no state between calls.
 */
#include "monitor_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace boardsim {

bool sameWord(std::string_view word, std::string_view upper) {
  return std::ranges::equal(word, upper,
                            [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == y; });
}

// The words are views into line, so the caller must keep that text alive while using them.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(' ', pos)) != std::string_view::npos) {
    // The last word has no space after it; min turns npos into the end of the line.
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

std::optional<std::size_t> hexNumber(std::string_view text, std::size_t max) {
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be digits: "0x10" stops at the x and is refused.
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

std::string lineOf(std::string_view text) { return std::string(text) + std::string(kCrLf); }

std::string hexText(unsigned value, int digits) {
  char text[12];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace boardsim
