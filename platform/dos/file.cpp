#include "platform/dos/file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/dos/dos_path.h"
#include "platform/dos/write_target.h"

namespace platform::dos {

namespace {

int openFlags(File::Mode mode) {
  switch (mode) {
    case File::Mode::Read: return O_RDONLY;
    case File::Mode::Create: return O_WRONLY | O_CREAT | O_TRUNC;
    case File::Mode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    case File::Mode::ReadWrite:
      return O_RDWR;
  }
  return O_RDONLY;
}

bool writes(File::Mode mode) { return mode != File::Mode::Read; }

// The file opened only if it is a regular one. A pipe or device put there
// between the look and the opening cannot make the opening wait
// (O_NONBLOCK) nor take the terminal (O_NOCTTY), and is closed again; a
// link put there is not followed when writing (O_NOFOLLOW).
Result<int> openRegular(const std::string& hostPath, File::Mode mode) {
  if (Status kind = regularOrMissing(hostPath); !kind) return kind.error();
  const int noFollow = writes(mode) ? O_NOFOLLOW : 0;
  const int fd =
      ::open(hostPath.c_str(), openFlags(mode) | noFollow | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno == ELOOP && noFollow ? DosError::PermissionDenied : errorFromErrno(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return S_ISDIR(st.st_mode) ? DosError::PathFileAccess : DosError::DeviceUnavailable;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// A path whose last component must exist: a missing one is "file not found".
Result<ResolvedPath> existing(const Drives& drives, std::string_view path) {
  Result<ResolvedPath> resolved = drives.resolve(path);
  if (resolved && resolved->kind == HostKind::Missing) return DosError::FileNotFound;
  return resolved;
}

Status fromCall(int rc) { return rc == 0 ? Status() : Status(errorFromErrno(errno)); }

}  // namespace

Result<File> File::temporary() {
  // O_TMPFILE gives a file without a name; where that fails, a named one is made and unlinked at
  // once. Either way the space is freed when the descriptor closes.
  int fd = ::open(P_tmpdir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::string name = std::string(P_tmpdir) + "/korvidane-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errorFromErrno(errno);
    ::unlink(name.c_str());
  }
  return File(fd);
}

Result<File> File::open(const Drives& drives, std::string_view dosPath, Mode mode) {
  Result<ResolvedPath> resolved = drives.resolve(dosPath);
  if (!resolved) return resolved.error();
  if (resolved->kind == HostKind::Directory || resolved->isRoot) return DosError::PathFileAccess;
  Result<std::string> target = writes(mode) ? writeTarget(drives, resolved->host) : resolved->host;
  if (!target) return target.error();
  Result<int> fd = openRegular(*target, mode);
  if (!fd) return fd.error();
  return File(*fd);
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), buffer_(std::move(other.buffer_)), position_(other.position_) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    // Replacing an open file drops it; a caller that needs to know closes it first.
    (void)close();
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    position_ = other.position_;
  }
  return *this;
}

// A destructor has no one to report to; callers that need to know close first.
File::~File() { (void)close(); }

Status File::close() {
  if (fd_ < 0) return {};
  // fd_ is cleared before the result is known, so a failed close is not tried again on a number
  // that may by then belong to another file.
  const int rc = ::close(std::exchange(fd_, -1));
  return rc == 0 ? Status() : Status(errorFromErrno(errno));
}

Result<bool> File::fill() {
  // Drops the bytes already taken and keeps an unfinished line, to which the next chunk is
  // appended.
  buffer_.erase(0, position_);
  position_ = 0;
  char chunk[8192];
  for (;;) {
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errorFromErrno(errno);
    buffer_.append(chunk, static_cast<std::size_t>(n));
    // A read of 0 bytes is the end of the file and gives false.
    return n > 0;
  }
}

// For "ab\r\ncd" the calls give "ab", then "cd" although it has no line end, then false. A line
// longer than one chunk is gathered over several fills.
Result<bool> File::readLine(std::string& line) {
  line.clear();
  for (;;) {
    const std::size_t end = buffer_.find('\n', position_);
    if (end != std::string::npos) {
      line.assign(buffer_, position_, end - position_);
      position_ = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    Result<bool> more = fill();
    if (!more) return more.error();
    if (!*more) {
      if (position_ == buffer_.size()) return false;
      line.assign(buffer_, position_);
      position_ = buffer_.size();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
  }
}

// May give fewer bytes than asked for, since it refills only when the buffer is used up; 0 for a
// nonzero count means the end of the file.
Result<std::size_t> File::read(char* out, std::size_t count) {
  if (position_ == buffer_.size()) {
    Result<bool> more = fill();
    if (!more) return more.error();
  }
  const std::size_t n = std::min(count, buffer_.size() - position_);
  buffer_.copy(out, n, position_);
  position_ += n;
  return n;
}

Status File::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errorFromErrno(errno);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

Status File::writeLine(std::string_view line) {
  if (Status s = write(line); !s) return s;
  return write("\r\n");
}

Status File::seek(std::int64_t offset) {
  // Bytes read ahead belong to the old position and would otherwise be returned after the move.
  buffer_.clear();
  position_ = 0;
  return ::lseek(fd_, offset, SEEK_SET) < 0 ? Status(errorFromErrno(errno)) : Status();
}

Result<std::int64_t> File::size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return errorFromErrno(errno);
  return static_cast<std::int64_t>(st.st_size);
}

namespace {

Result<std::string> readAll(Result<File> file) {
  if (!file) return file.error();
  std::string text;
  char buffer[8192];
  for (;;) {
    Result<std::size_t> count = file->read(buffer, sizeof buffer);
    if (!count) return count.error();
    if (*count == 0) break;
    text.append(buffer, *count);
  }
  return text;
}

}  // namespace

Result<std::string> readWholeFile(const Drives& drives, std::string_view dosPath) {
  return readAll(File::open(drives, dosPath, File::Mode::Read));
}

Result<std::string> readWholeHostFile(const std::string& hostPath) {
  Result<int> fd = openRegular(hostPath, File::Mode::Read);
  if (!fd) return fd.error();
  return readAll(File(*fd));
}

Status renameFile(const Drives& drives, std::string_view from, std::string_view to) {
  Result<ResolvedPath> source = existing(drives, from);
  if (!source) return source.error();
  Result<ResolvedPath> target = drives.resolve(to);
  if (!target) return target.error();
  // Drives are compared by letter; a host rename that fails with EXDEV inside one drive gives the
  // same error.
  if (target->drive != source->drive) return DosError::RenameAcrossDisks;
  std::string targetHost = target->host;
  if (target->host == source->host) {
    // Only the case changes: the new name as given, in the same directory.
    const DosPath given = parseDosPath(to);
    if (given.components.empty()) return DosError::BadFileName;
    // Renaming readme.txt to README.TXT joins the source's host directory, up to its last slash,
    // with README.TXT, because target->host holds the old spelling.
    targetHost = source->host.substr(0, source->host.rfind('/') + 1) + given.components.back();
  } else if (target->kind != HostKind::Missing) {
    // The host's rename would silently replace an existing file.
    return DosError::FileExists;
  }
  return fromCall(::rename(source->host.c_str(), targetHost.c_str()));
}

Status deleteFile(const Drives& drives, std::string_view path) {
  Result<ResolvedPath> file = existing(drives, path);
  if (!file) return file.error();
  if (file->kind == HostKind::Directory) return DosError::PathFileAccess;
  return fromCall(::unlink(file->host.c_str()));
}

Status makeDirectory(const Drives& drives, std::string_view path) {
  Result<ResolvedPath> directory = drives.resolve(path);
  if (!directory) return directory.error();
  // A missing parent has already come back from resolve() as PathNotFound.
  if (directory->kind != HostKind::Missing) return DosError::PathFileAccess;
  return fromCall(::mkdir(directory->host.c_str(), 0777));
}

Status removeDirectory(const Drives& drives, std::string_view path) {
  Result<ResolvedPath> directory = drives.resolve(path);
  if (!directory) return directory.error();
  if (directory->kind != HostKind::Directory) return DosError::PathNotFound;
  // The root of a drive is refused even when empty; other directories that still have entries fail
  // in rmdir.
  if (directory->isRoot) return DosError::PathFileAccess;
  return fromCall(::rmdir(directory->host.c_str()));
}

bool namesOpenFile(const Drives& drives, std::string_view dosPath, int descriptor) {
  if (descriptor < 0) return false;
  const Result<ResolvedPath> resolved = drives.resolve(dosPath);
  struct stat named {};
  struct stat open {};
  return resolved && ::stat(resolved->host.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

}  // namespace platform::dos
