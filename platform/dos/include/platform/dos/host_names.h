// Names in host directories found the way DOS found them: without regard
// to case, so "prog.S19" finds prog.s19. An exact match wins; among several
// names that differ only in case the smallest in byte order is taken, so
// the answer does not depend on the directory's order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::dos {

bool sameHostName(std::string_view a, std::string_view b);

// The name as it stands in `hostDirectory`, or nothing.
std::optional<std::string> findHostName(const std::string& hostDirectory, std::string_view name);

// The absolute path with every link, "." and ".." resolved; the path as
// given when it cannot be (a missing file, a dangling link).
std::string canonicalHostPath(const std::string& hostPath);

enum class HostKind { Missing, Directory, File, Other };
HostKind hostKind(const std::string& hostPath);

// True when both paths name one file on the host, however they spell it: a
// symbolic or a hard link is the file it stands for (same device and inode).
bool sameHostFile(const std::string& a, const std::string& b);

}  // namespace platform::dos
