// The serial driver over any serial transport (serial_transport.h).
//
// A receiver thread plays the part of the UART interrupt handler: it only
// moves bytes from the transport into the receive buffer and keeps the
// XON/XOFF rules. Everything else runs on the caller's thread. One mutex
// guards the buffer and the transport; the line is replaced or closed only
// with it held, so a send never writes to a closed line.
//
// Received bytes are handed out in runs (readReceived), so the cost per
// byte is a memory copy. A full buffer stops the thread reading; it reads
// again once the caller has taken half of it, not at every byte taken.
//
// Opening empties nothing: what waits in the buffer stays, and what the
// board sent while the line was closed (around a tool run) is read first.
// Opening a port again on the line it holds only sets the line anew.
//
// When the line cannot be opened, or disappears while open (an unplugged
// adapter, a closed pty), the port counts as closed, a status message says
// so, and the thread looks for it again every second, saying so too when
// it is back (or why it is not taken); whyNotConnected() keeps the reason
// until the state changes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/serial/receive_buffer.h"
#include "platform/serial/serial_port.h"
#include "platform/serial/serial_transport.h"

namespace platform::serial {

class SerialReceiver : public SerialPort {
 public:
  // notify is called from the receiver thread when data or a message
  // arrives (the environment passes Pc::wake so that its idle wait ends).
  SerialReceiver(std::unique_ptr<SerialTransport> transport, std::function<void()> notify);
  ~SerialReceiver() override;

  void open(const LineSettings& settings) override;
  void close() override;
  bool isOpen() const override;
  bool waitingForDevice() const override;
  unsigned linesLost() const override;
  std::string whyNotConnected() const override;
  bool dataWaiting() override;
  int readCharacter() override;
  std::size_t readReceived(std::uint8_t* into, std::size_t most) override;
  void sendText(std::string_view text) override;
  std::optional<std::string> takeStatusMessage() override;

  // How long a send waits for XON or CTS before it reports and goes on.
  static constexpr int kSendStallSeconds = 30;
  static constexpr int kReopenMilliseconds = 1000;
  // A full buffer is read into again once it holds no more than this.
  static constexpr std::size_t kReadAgainAt = ReceiveBuffer::kCapacity / 2;

 private:
  void receiverLoop();
  void receiveLocked(bool hungUp);
  bool openLineLocked(bool announce);
  void closeLineLocked(bool restore);
  void lineLostLocked(const std::string& why);
  void writeLocked(std::unique_lock<std::mutex>& lock, std::string_view bytes);
  void postLocked(std::string message);
  void wakeThread();
  std::string portName() const;

  std::unique_ptr<SerialTransport> transport_;
  std::function<void()> notify_;

  mutable std::mutex mutex_;
  std::condition_variable xonArrived_;
  LineSettings settings_;
  bool wanted_ = false;  // open() was called and close() not yet
  bool open_ = false;
  bool openedSinceWanted_ = false;  // a reopen must find the line first opened
  // Counts every opening and closing: a closed descriptor's number is soon
  // given to the next open, so the thread tells "the same line" by this.
  unsigned generation_ = 0;
  unsigned linesLost_ = 0;
  bool paused_ = false;  // the buffer filled up; the thread waits for room
  ReceiveBuffer buffer_;
  std::deque<std::string> messages_;
  std::string lastFailure_;   // so a retry that fails the same way stays quiet
  std::string notConnected_;  // the brief reason of the last failed open or loss

  int wakeFd_ = -1;
  std::atomic<bool> stopping_{false};
  std::thread receiver_;
};

}  // namespace platform::serial
