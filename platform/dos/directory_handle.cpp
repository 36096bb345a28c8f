#include "platform/dos/directory_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/dos/dos_names.h"
#include "platform/dos/host_names.h"

namespace platform::dos {

namespace {

constexpr int kOpenFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr std::size_t kEntryBuffer = 32 * 1024;

bool isDirectoryAt(int directory, const char* name, int flags, bool& link) {
  struct stat st {};
  if (::fstatat(directory, name, &st, flags) != 0) return false;
  link = S_ISLNK(st.st_mode);
  return S_ISDIR(st.st_mode);
}

}  // namespace

Result<DirectoryHandle> DirectoryHandle::open(const Drives& drives, std::string_view dosDirectory) {
  Result<ResolvedPath> resolved = drives.resolve(dosDirectory);
  if (!resolved) return resolved.error();
  if (resolved->kind != HostKind::Directory) return DosError::PathNotFound;
  const int fd = ::open(resolved->host.c_str(), kOpenFlags);
  if (fd < 0) return errorFromErrno(errno);
  return DirectoryHandle(fd);
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DirectoryHandle::~DirectoryHandle() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<Subdirectory> DirectoryHandle::subdirectories() const {
  std::vector<Subdirectory> found;
  std::array<std::byte, kEntryBuffer> buffer;
  if (::lseek(fd_, 0, SEEK_SET) < 0) return found;
  for (;;) {
    const ssize_t got = ::getdents64(fd_, buffer.data(), buffer.size());
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + at);
      at += entry->d_reclen;
      const char* name = entry->d_name;
      if (name[0] == '.') continue;  // ".", ".." and hidden names
      // One stat, and only where the entry's type does not say.
      bool link = entry->d_type == DT_LNK;
      bool directory = entry->d_type == DT_DIR;
      if (entry->d_type == DT_UNKNOWN) directory = isDirectoryAt(fd_, name, AT_SYMLINK_NOFOLLOW, link);
      bool followed = false;
      if (link) directory = isDirectoryAt(fd_, name, 0, followed);
      if (directory) found.push_back({dosNameOf(name), link});
    }
  }
  return found;
}

Result<DirectoryHandle> DirectoryHandle::child(const std::string& name) const {
  int fd = ::openat(fd_, hostNameFor(name).c_str(), kOpenFlags | O_NOFOLLOW);
  // A name that differs from its host spelling (a stand-in, another case)
  // is found by the lookup rule of every other path of the layer.
  if (fd < 0 && errno == ENOENT) {
    const int copy = ::openat(fd_, ".", kOpenFlags);
    if (copy < 0) return errorFromErrno(errno);
    DIR* dir = ::fdopendir(copy);
    if (dir == nullptr) {
      ::close(copy);
      return errorFromErrno(errno);
    }
    const std::optional<std::string> host = matchingHostName(dir, name);
    ::closedir(dir);
    if (!host) return DosError::FileNotFound;
    fd = ::openat(fd_, host->c_str(), kOpenFlags | O_NOFOLLOW);
  }
  if (fd < 0) return errorFromErrno(errno);
  return DirectoryHandle(fd);
}

}  // namespace platform::dos
