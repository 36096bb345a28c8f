// The serial driver over a host device (tty, USB adapter, pty).
//
// A receiver thread plays the part of the UART interrupt handler: it only
// moves bytes from the device into the receive buffer and keeps the XON/XOFF
// rules. Everything else runs on the caller's thread. One mutex guards the
// buffer and the device descriptor; the descriptor is replaced or closed
// only with it held, so a send never writes to a closed device.
//
// The device is found by port number through `devicePath` (the drive and
// port map). When it cannot be opened, or disappears while open (an
// unplugged adapter, a closed pty), the port counts as closed, a status
// message says so, and the thread opens it again by itself once the device
// is back, saying so too. The line settings the device had before open are
// restored on close.
#pragma once

#include <termios.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/serial/receive_buffer.h"
#include "platform/serial/serial_port.h"

namespace platform::serial {

class DeviceSerialPort : public SerialPort {
 public:
  using DevicePath = std::function<std::string(int port)>;

  // notify is called from the receiver thread when data or a message
  // arrives (the environment passes Pc::wake so that its idle wait ends).
  DeviceSerialPort(DevicePath devicePath, std::function<void()> notify);
  ~DeviceSerialPort() override;

  void open(const LineSettings& settings) override;
  void close() override;
  bool isOpen() const override;
  bool dataWaiting() override;
  int readCharacter() override;
  void sendText(std::string_view text) override;
  std::optional<std::string> takeStatusMessage() override;

  // How long a send waits for XON or CTS before it reports and goes on.
  static constexpr int kSendStallSeconds = 30;
  static constexpr int kReopenMilliseconds = 1000;

 private:
  void receiverLoop();
  bool openDeviceLocked(bool announce);
  void closeDeviceLocked();
  void deviceLostLocked(const char* why);
  void writeLocked(std::unique_lock<std::mutex>& lock, std::string_view bytes);
  void postLocked(std::string message);
  void wakeThread();
  std::string portName() const;

  DevicePath devicePath_;
  std::function<void()> notify_;

  mutable std::mutex mutex_;
  std::condition_variable xonArrived_;
  LineSettings settings_;
  bool wanted_ = false;  // open() was called and close() not yet
  int fd_ = -1;
  // Counts every change of fd_: a closed descriptor's number is soon given
  // to the next open, so the receiver tells "the same device" by this.
  unsigned deviceGeneration_ = 0;
  std::string path_;
  termios savedLine_{};
  bool haveSavedLine_ = false;
  ReceiveBuffer buffer_;
  std::deque<std::string> messages_;
  std::string lastFailure_;  // so a retry that fails the same way stays quiet

  int wakeFd_ = -1;
  std::atomic<bool> stopping_{false};
  std::thread receiver_;
};

}  // namespace platform::serial
