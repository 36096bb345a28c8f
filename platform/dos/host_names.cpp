#include "platform/dos/host_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/dos/dos_names.h"
#include "platform/dos/dos_path.h"

namespace platform::dos {

bool sameHostName(std::string_view a, std::string_view b) { return sameDosName(a, b); }

std::string canonicalHostPath(const std::string& hostPath) {
  char buffer[PATH_MAX];
  // realpath fails when part of the path does not exist; the text then comes back unchanged.
  return ::realpath(hostPath.c_str(), buffer) ? std::string(buffer) : hostPath;
}

HostKind hostKind(const std::string& hostPath) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) return HostKind::Missing;
  if (S_ISDIR(st.st_mode)) return HostKind::Directory;
  if (S_ISREG(st.st_mode)) return HostKind::File;
  return HostKind::Other;
}

bool sameHostFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  // Inode numbers are unique only within a device, so both must match; two hard links to one file
  // count as the same.
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<std::string> matchingHostName(DIR* directory, std::string_view name) {
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (sameDosName(dosNameOf(candidate), name) && (!best || candidate < *best))
      best = std::string(candidate);
  }
  return best;
}

std::optional<std::string> findHostName(const std::string& hostDirectory, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  const std::string spelling = hostNameFor(name);
  struct stat st {};
  if (::lstat((hostDirectory + "/" + spelling).c_str(), &st) == 0) return spelling;
  DIR* dir = ::opendir(hostDirectory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found = matchingHostName(dir, name);
  ::closedir(dir);
  return found;
}

}  // namespace platform::dos
