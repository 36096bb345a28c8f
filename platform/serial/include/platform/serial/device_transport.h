// The serial transport over a host device (tty, USB adapter, pty).
//
// The device is found by port number through `devicePath` (the drive and
// port map). open() refuses a device that is some session's controlling
// terminal and, on a reopen, one that is not the device it lost (see
// device_identity.h); it opens with no controlling-terminal side effect,
// takes exclusive use (flock and TIOCEXCL, as serial terminals do), sets
// the line and raises DTR and RTS. close() puts back the line settings the
// device had before.
#pragma once

#include <termios.h>

#include <functional>
#include <optional>

#include "platform/serial/device_identity.h"
#include "platform/serial/serial_transport.h"

namespace platform::serial {

class DeviceTransport : public SerialTransport {
 public:
  using DevicePath = std::function<std::string(int port)>;

  explicit DeviceTransport(DevicePath devicePath) : devicePath_(std::move(devicePath)) {}
  ~DeviceTransport() override { close(true); }

  std::string open(const LineSettings& settings, Attempt attempt) override;
  void close(bool restore) override;
  int descriptor() const override { return fd_; }
  Transfer read(std::uint8_t* into, std::size_t most, bool hungUp) override;
  Transfer write(std::string_view bytes) override;
  std::string name() const override { return path_; }

 private:
  DevicePath devicePath_;
  std::string path_;
  int fd_ = -1;
  std::optional<DeviceIdentity> line_;  // the device of the last first open
  termios savedLine_{};
  bool haveSavedLine_ = false;
};

}  // namespace platform::serial
