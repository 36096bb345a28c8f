/*
 * Replaces a file's contents as a whole: the bytes go to a temporary beside the target, which is
 * then renamed over it, so the old file stays untouched until the rename. The order is begin(),
 * any number of write() calls, then commit(). A failed write or commit, or destruction without a
 * commit, removes the temporary through abandon(). fd_ and temporary_ tell what is still to be
 * cleaned up.
 */
#include "platform/dos/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace platform::dos {

namespace {

constexpr std::size_t kLongestKeptName = 200;  // room for the marks of the temporary's name

// The file a path finally names: a symbolic link is followed, so the link
// survives the rename. A dangling link or a missing file stays as given.
std::string finalTarget(const std::string& hostPath) {
  struct stat st {};
  if (::lstat(hostPath.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return hostPath;
  return canonicalHostPath(hostPath);
}

mode_t permissionsForNewFile() {
  // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Directory entries reach the disk with the directory's own flush.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Status replaceWhole(Result<FileReplacement> replacement, std::string_view bytes) {
  if (!replacement) return replacement.error();
  if (Status written = replacement->write(bytes); !written) return written;
  return replacement->commit();
}

}  // namespace

Result<FileReplacement> FileReplacement::begin(const std::string& hostPath, HostFileCalls& calls) {
  const std::string target = finalTarget(hostPath);
  mode_t mode = 0;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    // Devices, pipes and directories are refused; a regular file hands its permission bits on to
    // the replacement.
    if (!S_ISREG(st.st_mode)) return DosError::PathFileAccess;
    mode = st.st_mode & 07777;
  } else {
    mode = permissionsForNewFile();
  }
  const std::size_t slash = target.rfind('/');
  const bool bare = slash == std::string::npos;  // a name in the working directory
  const std::string name = target.substr(bare ? 0 : slash + 1);
  // For /d/save.dat the pattern is /d/.save.dat.XXXXXX. It shares the target's directory because a
  // rename cannot cross file systems.
  std::string temporary = (bare ? std::string() : target.substr(0, slash + 1)) + "." +
                          name.substr(0, kLongestKeptName) + ".XXXXXX";
  std::string directory = bare ? "." : target.substr(0, std::max<std::size_t>(slash, 1));  // "/" for the root
  const int fd = calls.createUnique(temporary);
  if (fd < 0) return errorFromErrno(errno);
  ::fchmod(fd, mode);
  return FileReplacement(calls, fd, std::move(temporary), target, std::move(directory));
}

Result<FileReplacement> FileReplacement::begin(const Drives& drives, std::string_view dosPath) {
  Result<ResolvedPath> resolved = drives.resolve(dosPath);
  if (!resolved) return resolved.error();
  if (resolved->kind == HostKind::Directory || resolved->isRoot) return DosError::PathFileAccess;
  return begin(resolved->host, drives.fileCalls());
}

// The descriptor and the temporary name are emptied in other, so its destructor neither closes nor
// unlinks what this object now owns.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : calls_(other.calls_),
      fd_(std::exchange(other.fd_, -1)),
      temporary_(std::exchange(other.temporary_, {})),
      target_(std::move(other.target_)),
      directory_(std::move(other.directory_)) {}

FileReplacement::~FileReplacement() { abandon(); }

void FileReplacement::abandon() {
  // Both members are cleared as they are used, so a second call does nothing.
  if (fd_ >= 0) calls_->close(std::exchange(fd_, -1));
  if (!temporary_.empty()) calls_->unlink(std::exchange(temporary_, {}));
}

Status FileReplacement::write(std::string_view bytes) {
  if (fd_ < 0) return DosError::BadFileNumber;
  while (!bytes.empty()) {
    const long n = calls_->write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The error is taken before abandon(), whose calls may change errno. Zero bytes written
      // counts as a full disk, since errno says nothing then.
      const DosError error = n < 0 ? errorFromErrno(errno) : DosError::DiskFull;
      abandon();
      return error;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Status FileReplacement::commit() {
  if (fd_ < 0) return DosError::BadFileNumber;
  const auto failed = [this] {
    const DosError error = errorFromErrno(errno);
    abandon();
    return error;
  };
  // The data must be on disk before the rename, or a crash could leave the target's name on
  // unfinished contents.
  if (calls_->sync(fd_) != 0) return failed();
  if (calls_->close(std::exchange(fd_, -1)) != 0) return failed();
  if (calls_->rename(temporary_, target_) != 0) return failed();
  // After the rename the temporary name is gone; clearing it keeps the destructor from unlinking
  // it.
  temporary_.clear();
  // A failed directory flush is not reported, as the file is already replaced by then.
  syncDirectory(directory_);
  return {};
}

Status replaceHostFile(const std::string& hostPath, std::string_view bytes, HostFileCalls& calls) {
  return replaceWhole(FileReplacement::begin(hostPath, calls), bytes);
}

Status replaceFile(const Drives& drives, std::string_view dosPath, std::string_view bytes) {
  return replaceWhole(FileReplacement::begin(drives, dosPath), bytes);
}

}  // namespace platform::dos
