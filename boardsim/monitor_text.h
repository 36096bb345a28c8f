#pragma once
// Small text helpers the monitor's commands share: words of a line, hex
// numbers, answer lines ended by CR LF.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boardsim {

inline constexpr std::string_view kCrLf = "\r\n";
// The keys that stop a command or a running program.
inline constexpr char kCtrlC = 0x03;
inline constexpr char kEscape = 0x1B;

// Case-insensitive; `upper` is in upper case.
bool sameWord(std::string_view word, std::string_view upper);
std::vector<std::string_view> splitWords(std::string_view line);
// The hexadecimal number the whole text spells, when it is at most max.
std::optional<std::size_t> hexNumber(std::string_view text, std::size_t max);
std::string lineOf(std::string_view text);
// "1000" / "41": upper-case hex with the given number of digits.
std::string hexText(unsigned value, int digits);

}  // namespace boardsim
