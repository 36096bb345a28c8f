// DOS path texts taken apart and put together, without touching the disk.
//
// A DOS path is an optional drive ("C:"), an optional leading backslash
// (absolute on that drive) and components separated by backslashes; a
// trailing backslash, as directory texts in the environment's tables carry,
// adds nothing. A forward slash separates components too, as the DOS calls
// accepted. "." and ".." are folded logically, and ".." never climbs above
// the drive's root, so no DOS path leaves the host directory of its drive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

struct DosPath {
  char drive = 0;         // 'A'..'Z' (upper case), 0 when the text names none
  bool absolute = false;  // begins at the drive's root
  std::vector<std::string> components;
};

DosPath parseDosPath(std::string_view text);

// The components of `path` applied to the current directory `current`
// (ignored when the path is absolute), "." and ".." folded.
std::vector<std::string> foldComponents(const std::vector<std::string>& current, const DosPath& path);

// "\A\B" for {A, B}; "\" for the root.
std::string joinDosDirectory(const std::vector<std::string>& components);

// ASCII case-insensitive equality, as DOS compared names.
bool sameDosName(std::string_view a, std::string_view b);

// False for names DOS could not hold: wildcards, redirection characters,
// quotes, colons, control codes.
bool isValidNameComponent(std::string_view name);

bool hasWildcards(std::string_view name);

}  // namespace platform::dos
