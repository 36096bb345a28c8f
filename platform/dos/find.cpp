#include "platform/dos/find.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"
#include "wildcard.h"

namespace platform::dos {

namespace {

bool wanted(std::uint8_t attributes, std::uint8_t search) {
  // Only these three bits can exclude an entry; read-only and archive never do. A hidden directory
  // searched with kDirectory alone leaves kHidden set and is refused.
  const std::uint8_t restricting = attribute::kDirectory | attribute::kHidden | attribute::kSystem;
  return (attributes & restricting & ~search) == 0;
}

// The attribute byte and size of the host entry `name` in `hostDirectory`.
DirectoryEntry describeHostEntry(const std::string& hostDirectory, const std::string& name) {
  DirectoryEntry entry{dosNameOf(name), name, 0, 0};
  const std::string path = hostDirectory + "/" + name;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    entry.attributes = attribute::kSystem;  // a dangling link: nothing to list
    return entry;
  }
  if (S_ISDIR(st.st_mode)) {
    entry.attributes = attribute::kDirectory;
  } else if (S_ISREG(st.st_mode)) {
    entry.attributes = attribute::kArchive;
    // Read-only: the owner's write bit is clear (so even for root), or this user may not write it.
    if ((st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0) entry.attributes |= attribute::kReadOnly;
    entry.size = st.st_size;
  } else {
    entry.attributes = attribute::kSystem;
  }
  if (name.starts_with(".") && name != "." && name != "..") entry.attributes |= attribute::kHidden;
  return entry;
}

}  // namespace

Result<DirectorySearch> DirectorySearch::findFirst(const Drives& drives, std::string_view pattern,
                                                   std::uint8_t searchAttributes) {
  std::string_view directoryPart = pattern;
  std::string namePattern = "*.*";
  const std::size_t cut = pattern.find_last_of("\\/:");
  if (cut == std::string_view::npos) {
    directoryPart = {};
    if (!pattern.empty()) namePattern = std::string(pattern);
  } else {
    directoryPart = pattern.substr(0, cut + 1);
    if (cut + 1 < pattern.size()) namePattern = std::string(pattern.substr(cut + 1));
  }
  // "C:" alone or "" is the current directory; a directory text "X\" is X.
  Result<ResolvedPath> directory = drives.resolve(directoryPart.empty() ? std::string_view(".") : directoryPart);
  if (!directory) return directory.error();
  if (directory->kind != HostKind::Directory) return DosError::PathNotFound;

  std::vector<std::string> names;
  // A plain name is the one file opening it would open, not each case
  // variant in the directory's order.
  const bool plain = !hasWildcards(namePattern) && namePattern != "." && namePattern != "..";
  if (const auto found = plain ? findHostName(directory->host, namePattern) : std::nullopt) {
    names.push_back(*found);
  } else {
    DIR* dir = ::opendir(directory->host.c_str());
    if (dir == nullptr) return errorFromErrno(errno);
    while (const dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    if (!directory->isRoot) names.insert(names.begin(), {".", ".."});
  }
  std::vector<DirectoryEntry> entries;
  for (const std::string& name : names) {
    if (!matchesWildcard(namePattern, dosNameOf(name))) continue;
    DirectoryEntry entry = describeHostEntry(directory->host, name);
    if (wanted(entry.attributes, searchAttributes)) entries.push_back(std::move(entry));
  }
  if (entries.empty()) return DosError::NoMoreFiles;
  return DirectorySearch(std::move(entries));
}

Status DirectorySearch::findNext() {
  // With three entries, a call at position 2 reports NoMoreFiles and stays at 2, so further calls
  // repeat the answer.
  if (position_ + 1 >= entries_.size()) {
    position_ = entries_.size() - 1;
    return DosError::NoMoreFiles;
  }
  ++position_;
  return {};
}

}  // namespace platform::dos
