// Split path: C:\SRC\PROG.ASM gives the directory C:\SRC\, the name PROG
// and the extension ASM. The extension is everything after the first ".";
// the directory everything before the last backslash, with a backslash
// (empty when that backslash is the first character or there is none); the
// name lies between the last backslash and the first "." (empty when that
// dot comes before the backslash, everything behind the backslash when
// there is no dot). Each part is trimmed of blanks.
#pragma once

#include <string>
#include <string_view>

namespace files {

struct PathParts {
  std::string directory;
  std::string name;
  std::string extension;
  friend bool operator==(const PathParts&, const PathParts&) = default;
};

PathParts splitPath(std::string_view path);

}  // namespace files
