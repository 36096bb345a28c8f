#pragma once
// A fixed name for the slave device (--link PATH): a symbolic link made on
// start and removed on exit if it still points to our device. An old
// symbolic link at PATH is replaced; any other file there is left alone and
// refused, so a mistyped path cannot destroy a file.
#include <string>

namespace boardsim {

class DeviceLink {
 public:
  // Throws std::runtime_error with a message for the user.
  DeviceLink(std::string linkPath, std::string target);
  ~DeviceLink();
  DeviceLink(const DeviceLink&) = delete;
  DeviceLink& operator=(const DeviceLink&) = delete;

 private:
  std::string linkPath_;
  std::string target_;
};

}  // namespace boardsim
