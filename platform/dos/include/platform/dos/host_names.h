// Names in host directories found the way DOS found them: without regard
// to case, so "prog.S19" finds prog.s19. An exact match wins; among several
// names that differ only in case the smallest in byte order is taken, so
// the answer does not depend on the directory's order. Every lookup of the
// layer (resolution, a search for one name, program search) goes through
// findHostName, so all of them pick the same file.
//
// The name looked for is a DOS name (dos_names.h): it is compared with the
// DOS name of each host entry, so "\x9aBER.S19" finds ÜBER.S19 and a name
// shown with a stand-in finds the host name behind it.
#pragma once

#include <dirent.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::dos {

bool sameHostName(std::string_view a, std::string_view b);

// The host name of DOS name `name` in `hostDirectory`, or nothing.
std::optional<std::string> findHostName(const std::string& hostDirectory, std::string_view name);
// The same rule over the entries of an open directory, read from where it
// stands, without the look-up of the exact spelling.
std::optional<std::string> matchingHostName(DIR* directory, std::string_view name);

// The absolute path with every link, "." and ".." resolved; the path as
// given when it cannot be (a missing file, a dangling link).
std::string canonicalHostPath(const std::string& hostPath);

enum class HostKind { Missing, Directory, File, Other };
HostKind hostKind(const std::string& hostPath);

// True when both paths name one file on the host, however they spell it: a
// symbolic or a hard link is the file it stands for (same device and inode).
bool sameHostFile(const std::string& a, const std::string& b);

}  // namespace platform::dos
