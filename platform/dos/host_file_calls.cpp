/*
 * Forwards each file operation to its POSIX call, leaving the return value and errno for the
 * caller to interpret.
 */
#include "platform/dos/host_file_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

namespace platform::dos {

int HostFileCalls::createUnique(std::string& pathTemplate) {
  // mkostemp needs a template ending in "XXXXXX" and overwrites those characters in place, so
  // afterwards the caller's string holds the created file's name.
  return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

long HostFileCalls::write(int fd, const char* bytes, std::size_t count) { return ::write(fd, bytes, count); }

int HostFileCalls::sync(int fd) { return ::fsync(fd); }

int HostFileCalls::close(int fd) { return ::close(fd); }

int HostFileCalls::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int HostFileCalls::unlink(const std::string& path) { return ::unlink(path.c_str()); }

HostFileCalls& systemFileCalls() {
  static HostFileCalls calls;
  return calls;
}

}  // namespace platform::dos
