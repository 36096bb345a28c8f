// Find first / find next: the entries of one host directory that match a
// DOS pattern, with DOS attributes.
//
// Attributes on Linux: a directory is 10h; a regular file is 20h, plus 01h
// (read-only) when the user cannot write it or its owner's write bit is
// clear; a name beginning with a dot is
// hidden (02h); sockets, devices and pipes are system entries (04h). As in
// DOS, plain and read-only files are always found, directories only when
// the search attribute has 10h, hidden and system entries only with 02h and
// 04h. A directory other than a drive's root begins with "." and "..".
// The entries are read when the search starts; names keep their host case
// and come as DOS names (dos_names.h), the host name kept beside. A plain
// name without wildcards finds the one entry the layer opens under it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/drives.h"

namespace platform::dos {

namespace attribute {
constexpr std::uint8_t kReadOnly = 0x01;
constexpr std::uint8_t kHidden = 0x02;
constexpr std::uint8_t kSystem = 0x04;
constexpr std::uint8_t kDirectory = 0x10;
constexpr std::uint8_t kArchive = 0x20;
}  // namespace attribute

struct DirectoryEntry {
  std::string name;      // as shown, in code page 437
  std::string hostName;  // as it stands on the host
  std::uint8_t attributes = 0;
  std::int64_t size = 0;
};

class DirectorySearch {
 public:
  // The pattern is a DOS path whose last component may hold wildcards (an
  // empty last component means "*.*"). NoMoreFiles when nothing matches,
  // PathNotFound when the directory does not exist, or the drive's error.
  static Result<DirectorySearch> findFirst(const Drives& drives, std::string_view pattern, std::uint8_t searchAttributes);

  const DirectoryEntry& entry() const { return entries_[position_]; }
  // NoMoreFiles after the last entry.
  Status findNext();

 private:
  explicit DirectorySearch(std::vector<DirectoryEntry> entries) : entries_(std::move(entries)) {}
  std::vector<DirectoryEntry> entries_;
  std::size_t position_ = 0;
};

}  // namespace platform::dos
