/*
 * Makes the link on construction and removes it on destruction, after comparing its target with
 * the one it was made for.
 */
#include "device_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace boardsim {

namespace {

std::string errorText() { return std::strerror(errno); }

}  // namespace

DeviceLink::DeviceLink(std::string linkPath, std::string target)
    : linkPath_(std::move(linkPath)), target_(std::move(target)) {
  struct stat existing {};
  // lstat() looks at the link itself, so one whose target is gone is also found and replaced;
  // stat() would fail on it.
  if (::lstat(linkPath_.c_str(), &existing) == 0) {
    if (!S_ISLNK(existing.st_mode)) {
      throw std::runtime_error(linkPath_ + " exists and is not a symbolic link; choose another --link path");
    }
    if (::unlink(linkPath_.c_str()) != 0) {
      throw std::runtime_error("cannot replace the old link " + linkPath_ + ": " + errorText());
    }
  }
  if (::symlink(target_.c_str(), linkPath_.c_str()) != 0) {
    throw std::runtime_error("cannot make the link " + linkPath_ + ": " + errorText());
  }
}

DeviceLink::~DeviceLink() {
  char pointsTo[256];
  // readlink() adds no terminating zero, so its result bounds the string.
  const ssize_t length = ::readlink(linkPath_.c_str(), pointsTo, sizeof pointsTo);
  if (length > 0 && std::string(pointsTo, static_cast<std::size_t>(length)) == target_) ::unlink(linkPath_.c_str());
}

}  // namespace boardsim
