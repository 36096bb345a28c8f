#include "platform/dos/write_target.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace platform::dos {

Result<std::string> writeTarget(const Drives& drives, const std::string& hostPath) {
  struct stat st {};
  if (::lstat(hostPath.c_str(), &st) != 0) {
    if (errno == ENOENT) return hostPath;  // a new file, made with O_NOFOLLOW
    return errorFromErrno(errno);
  }
  if (!S_ISLNK(st.st_mode)) return hostPath;
  char real[PATH_MAX];
  if (::realpath(hostPath.c_str(), real) == nullptr || !drives.holds(real)) return DosError::PermissionDenied;
  return std::string(real);
}

Status regularOrMissing(const std::string& hostPath) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) return {};
  if (S_ISDIR(st.st_mode)) return DosError::PathFileAccess;
  return S_ISREG(st.st_mode) ? Status() : Status(DosError::DeviceUnavailable);
}

}  // namespace platform::dos
