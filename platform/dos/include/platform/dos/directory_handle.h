// Walking a drive's directories as the directory tree reads them, with the
// fewest host calls: each directory is opened once, relative to its parent
// (never by a path resolved again from the drive's root), its entries come
// with their types, and a stat is made only where the type does not say
// what an entry is (a symbolic link, or a file system that gives no types).
//
// The subdirectories are those a DOS directory search finds with the
// directory attribute alone (10h): no hidden ones (names beginning with
// "."), no "." and "..", nothing that is not a directory. A symbolic link
// to a directory is one too, marked as a link, so the tree can list it
// without descending (a link back up the tree would repeat it inside
// itself). Names keep their host case, come in the host's order and are
// DOS names (dos_names.h), as the tree shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/drives.h"

namespace platform::dos {

struct Subdirectory {
  std::string name;
  bool link = false;
};

class DirectoryHandle {
 public:
  // A DOS directory ("D:\", "C:\SRC\"); the drive's error, PathNotFound
  // when it is no directory.
  static Result<DirectoryHandle> open(const Drives& drives, std::string_view dosDirectory);

  DirectoryHandle(DirectoryHandle&& other) noexcept;
  DirectoryHandle& operator=(DirectoryHandle&&) = delete;
  DirectoryHandle(const DirectoryHandle&) = delete;
  DirectoryHandle& operator=(const DirectoryHandle&) = delete;
  ~DirectoryHandle();

  // Nothing when the directory cannot be read.
  std::vector<Subdirectory> subdirectories() const;
  // A subdirectory by the name subdirectories() gave (not through a symbolic link).
  Result<DirectoryHandle> child(const std::string& name) const;

 private:
  explicit DirectoryHandle(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform::dos
