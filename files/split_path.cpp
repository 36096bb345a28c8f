/*
 * Splits a path at its last backslash and first dot, trimming blanks: "C:\SRC\MAIN.ASM" gives
 * directory "C:\SRC\", name "MAIN" and extension "ASM".
 */
#include "files/split_path.h"

namespace files {

namespace {
std::string trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}
}  // namespace

PathParts splitPath(std::string_view path) {
  constexpr auto npos = std::string_view::npos;
  PathParts parts;
  const std::size_t dot = path.find('.');
  const std::size_t slash = path.rfind('\\');
  if (dot != npos) parts.extension = trimmed(path.substr(dot + 1));
  if (slash != npos && slash > 0) parts.directory = trimmed(path.substr(0, slash)) + "\\";
  // Without a backslash the name starts at 0, so "MAIN.ASM" gives "MAIN" and an empty directory.
  const std::size_t nameStart = slash == npos ? 0 : slash + 1;
  if (dot == npos) parts.name = trimmed(path.substr(nameStart));
  else if (dot >= nameStart) parts.name = trimmed(path.substr(nameStart, dot - nameStart));
  return parts;
}

}  // namespace files
