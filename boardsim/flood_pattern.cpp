#include "flood_pattern.h"

namespace boardsim {

namespace {

constexpr std::size_t kLineLength = 64;
constexpr char kFirst = '!';
constexpr std::size_t kPrintableCount = '~' - '!' + 1;

}  // namespace

std::string floodText(std::size_t size) {
  std::string text;
  text.reserve(size);
  std::size_t printed = 0;
  while (text.size() < size) {
    text += static_cast<char>(kFirst + printed % kPrintableCount);
    ++printed;
    if (printed % kLineLength == 0) text += "\r\n";
  }
  text.resize(size);  // a CR LF may have gone one byte over
  return text;
}

}  // namespace boardsim
