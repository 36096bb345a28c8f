// The serial driver over a host device (tty, USB adapter, pty): the
// receiver on the device transport. COM1..COM4 are found through
// `devicePath` (the drive and port map).
#pragma once

#include <memory>

#include "platform/serial/device_transport.h"
#include "platform/serial/serial_receiver.h"

namespace platform::serial {

class DeviceSerialPort : public SerialReceiver {
 public:
  using DevicePath = DeviceTransport::DevicePath;

  DeviceSerialPort(DevicePath devicePath, std::function<void()> notify)
      : SerialReceiver(std::make_unique<DeviceTransport>(std::move(devicePath)), std::move(notify)) {}
};

}  // namespace platform::serial
