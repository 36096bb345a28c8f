#include "platform/dos/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/dos/write_target.h"
#include "stale_temporaries.h"

namespace platform::dos {

namespace {

Status makeNewFileMode(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd, 0666 & ~mask) == 0 ? Status() : Status(errorFromErrno(errno));
}

// The replacing file gets the owner, group and permissions of the one it
// replaces; where the system does not allow that (someone else's file,
// saved by a user who is not root), the save is refused rather than
// taking the file over.
Status keepOwnerAndMode(int fd, const struct stat& old) {
  struct stat made {};
  if (::fstat(fd, &made) != 0) return errorFromErrno(errno);
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
    return DosError::PermissionDenied;
  // After the change of owner, which clears the set-id bits.
  if (::fchmod(fd, old.st_mode & 07777) != 0) return DosError::PermissionDenied;
  return {};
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
  struct stat st {};
  const bool exists = ::lstat(hostPath.c_str(), &st) == 0;
  // Without drives no link can be checked against them: it is not followed.
  if (exists && S_ISLNK(st.st_mode)) return DosError::PermissionDenied;
  if (exists && S_ISDIR(st.st_mode)) return DosError::PathFileAccess;
  if (exists && !S_ISREG(st.st_mode)) return DosError::DeviceUnavailable;
  const std::size_t slash = hostPath.rfind('/');
  const bool bare = slash == std::string::npos;  // a name in the working directory
  const std::string name = hostPath.substr(bare ? 0 : slash + 1);
  std::string directory =
      bare ? "." : hostPath.substr(0, std::max<std::size_t>(slash, 1));  // "/" for the root
  removeStaleTemporaries(directory, name);
  std::string temporary = (bare ? std::string() : hostPath.substr(0, slash + 1)) + temporaryPrefix(name) +
                          std::to_string(::getpid()) + ".XXXXXX";
  const int fd = calls.createUnique(temporary);
  if (fd < 0) return errorFromErrno(errno);
  FileReplacement replacement(calls, fd, std::move(temporary), hostPath, std::move(directory));
  if (Status kept = exists ? keepOwnerAndMode(fd, st) : makeNewFileMode(fd); !kept) return kept.error();
  return replacement;
}

Result<FileReplacement> FileReplacement::begin(const Drives& drives, std::string_view dosPath) {
  Result<ResolvedPath> resolved = drives.resolve(dosPath);
  if (!resolved) return resolved.error();
  if (resolved->kind == HostKind::Directory || resolved->isRoot) return DosError::PathFileAccess;
  // A link is followed into the drives only, and its target replaced, so the link stays.
  Result<std::string> target = writeTarget(drives, resolved->host);
  if (!target) return target.error();
  return begin(*target, drives.fileCalls());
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
