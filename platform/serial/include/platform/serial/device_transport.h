// The serial transport over a host device (tty, USB adapter, pty).
//
// The device is found by port number through `devicePath` (the drive and
// port map). open() refuses what device_identity.h says must not be taken
// (korvidan's own terminal, another session's, on a reopen anything but the
// device lost); it opens with no controlling-terminal side effect, takes
// exclusive use (flock and TIOCEXCL, as serial terminals do), sets the line
// and raises DTR and RTS. It empties nothing: what the board sent while no
// program held the line is read as the first thing received.
//
// The line is left as it was found: the settings a device has when this
// transport first opens it are its own, kept for the whole run, and every
// close puts them back. A later open does not take what it finds as the
// device's own, since an outside program run meanwhile may have changed it.
// A pseudo-terminal that is lost is forgotten with its settings: its number
// will name a new one.
#pragma once

#include <termios.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/serial/device_identity.h"
#include "platform/serial/serial_transport.h"

namespace platform::serial {

class DeviceTransport : public SerialTransport {
 public:
  using DevicePath = std::function<std::string(int port)>;

  // `terminals` says where a terminal's session is looked up (tests point
  // it elsewhere).
  explicit DeviceTransport(DevicePath devicePath, TerminalSources terminals = {})
      : devicePath_(std::move(devicePath)), judge_(std::move(terminals)), ownTerminal_(ownTerminal()) {}
  ~DeviceTransport() override { close(true); }

  Refusal open(const LineSettings& settings, Attempt attempt) override;
  bool setAnew(const LineSettings& settings) override;
  void close(bool restore) override;
  int descriptor() const override { return fd_; }
  Transfer read(std::uint8_t* into, std::size_t most, bool hungUp) override;
  Transfer write(std::string_view bytes) override;
  std::string name() const override { return path_; }

  unsigned terminalScans() const { return judge_.scans(); }
  unsigned terminalProbes() const { return judge_.probes(); }

 private:
  Refusal check(const DeviceIdentity& now, Attempt attempt);
  const termios* ownSettingsOf(const DeviceIdentity& device) const;

  DevicePath devicePath_;
  TerminalJudge judge_;
  std::optional<dev_t> ownTerminal_;
  std::string path_;
  int fd_ = -1;
  // The line of the last successful open and the name that led to it: a
  // reopen after a loss must find this line again.
  std::optional<DeviceIdentity> line_;
  std::optional<NameIdentity> lineName_;
  struct OwnSettings {
    DeviceIdentity device;
    termios settings;
  };
  std::vector<OwnSettings> ownSettings_;  // one per device opened in this run
};

}  // namespace platform::serial
