// The host calls through which a file is written and replaced, gathered in
// one overridable set, so a test can make any of them fail (a full disk at
// the n-th write) or end the process there (a kill in the middle of a save)
// and look at what is left on the disk.
//
// Each call answers as the system call does: -1 (with errno set) on failure.
// The set the program uses is systemFileCalls(); the Drives hand theirs to
// every file replacement (drives.h).
#pragma once

#include <cstddef>
#include <string>

namespace platform::dos {

class HostFileCalls {
 public:
  virtual ~HostFileCalls() = default;
  // A new file from the template "DIR/NAMEXXXXXX" (the Xs replaced), open
  // for writing, close-on-exec; its descriptor.
  virtual int createUnique(std::string& pathTemplate);
  // Bytes written, possibly fewer than asked.
  virtual long write(int fd, const char* bytes, std::size_t count);
  virtual int sync(int fd);
  virtual int close(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
};

HostFileCalls& systemFileCalls();

}  // namespace platform::dos
