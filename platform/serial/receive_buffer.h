// The receive buffer between the receiver thread and the environment, with
// the XON/XOFF rules of the driver: above 768 waiting characters the driver
// asks the board to stop (XOFF), below 256 to go on (XON); received XON and
// XOFF stop and resume our own sending and never enter the buffer.
//
// The PC driver had 1024 characters and lost what came after; here the
// thresholds stay, but the buffer takes up to kCapacity characters, so a
// board that ignores XOFF (or a line without handshake) loses nothing.
// All members are called with the owner's mutex held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace platform::serial {

inline constexpr std::uint8_t kXon = 0x11;
inline constexpr std::uint8_t kXoff = 0x13;

class ReceiveBuffer {
 public:
  static constexpr std::size_t kStopAbove = 768;
  static constexpr std::size_t kResumeBelow = 256;
  static constexpr std::size_t kCapacity = 1 << 20;

  enum class Send { Nothing, Xon, Xoff };

  explicit ReceiveBuffer(bool xonXoff = false) : xonXoff_(xonXoff) {}
  void setXonXoff(bool on) { xonXoff_ = on; }

  // Takes one received byte; answers what to send to the board, if anything.
  Send receive(std::uint8_t byte);
  // Removes the next byte (-1 when empty); may answer XON.
  int take(Send& send);

  std::size_t size() const { return bytes_.size(); }
  bool full() const { return bytes_.size() >= kCapacity; }
  bool peerStopped() const { return peerStopped_; }
  // Sending goes on although the board never sent its XON.
  void forgetPeerStop() { peerStopped_ = false; }
  void clear();

 private:
  std::deque<std::uint8_t> bytes_;
  bool xonXoff_;
  bool peerStopped_ = false;  // the board sent XOFF
  bool weStopped_ = false;    // we sent XOFF
};

}  // namespace platform::serial
