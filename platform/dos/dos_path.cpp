/*
 * Splits, folds, joins and checks DOS path text without touching the file system. parseDosPath
 * takes a path apart, foldComponents applies it to a current directory, and joinDosDirectory turns
 * components back into text. Components keep the case they were given; only the drive letter is
 * made upper case.
 */
#include "platform/dos/dos_path.h"

#include <algorithm>
#include <cctype>

namespace platform::dos {

namespace {
bool isSeparator(char c) { return c == '\\' || c == '/'; }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

// "c:games\x" gives drive C, not absolute, with components games and x; "C:\" gives an absolute
// path with no components.
DosPath parseDosPath(std::string_view text) {
  DosPath path;
  if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]))) {
    path.drive = upper(text[0]);
    text.remove_prefix(2);
  }
  if (!text.empty() && isSeparator(text.front())) path.absolute = true;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    // Doubled, leading and trailing separators give empty pieces, which are dropped.
    if (end > start) path.components.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return path;
}

std::vector<std::string> foldComponents(const std::vector<std::string>& current, const DosPath& path) {
  std::vector<std::string> folded = path.absolute ? std::vector<std::string>{} : current;
  for (const std::string& c : path.components) {
    if (c == ".") continue;
    if (c == "..") {
      // At the root, ".." has nothing to remove and stays there.
      if (!folded.empty()) folded.pop_back();
      continue;
    }
    folded.push_back(c);
  }
  return folded;
}

std::string joinDosDirectory(const std::vector<std::string>& components) {
  if (components.empty()) return "\\";
  std::string text;
  for (const std::string& c : components) text += "\\" + c;
  return text;
}

bool sameDosName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

bool isValidNameComponent(std::string_view name) {
  if (name.empty()) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // The unsigned cast keeps bytes from 128 up out of the control range, so they are accepted.
    return static_cast<unsigned char>(c) < 32 || std::string_view("*?<>|\":").find(c) != std::string_view::npos;
  });
}

bool hasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

}  // namespace platform::dos
