/*
 * Builds a file name from the program's arguments or from a typed line.
 */
#include "command_tail.h"

namespace srecconv {

namespace {

std::string withoutLeadingBlanks(std::string text) {
  // For text of blanks only the search gives npos, and erase then empties the string.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

}  // namespace

std::string commandTail(int argc, const char* const* argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  return withoutLeadingBlanks(std::move(tail));
}

std::string typedName(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return withoutLeadingBlanks(std::move(line));
}

}  // namespace srecconv
