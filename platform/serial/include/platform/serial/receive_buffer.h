// The receive buffer between the receiver thread and the environment, with
// the XON/XOFF rules of the driver: above 768 waiting characters the driver
// asks the board to stop (XOFF), below 256 to go on (XON); received XON and
// XOFF stop and resume our own sending and never enter the buffer.
//
// The PC driver had 1024 characters and lost what came after; here the
// thresholds stay, but the buffer takes up to kCapacity characters, so a
// board that ignores XOFF (or a line without handshake) loses nothing.
// Bytes go in and out in runs (a ring of kCapacity bytes, copied with
// memcpy), so the cost per byte is a memory copy.
// All members are called with the owner's mutex held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

  // Takes received bytes, at most room() of them (the rest is the caller's
  // to keep); answers what to send to the board, if anything.
  Send receive(const std::uint8_t* bytes, std::size_t count);
  Send receive(std::uint8_t byte) { return receive(&byte, 1); }
  // Moves up to `most` waiting bytes into `into`; answers how many, and in
  // `send` whether the board may go on (XON).
  std::size_t take(std::uint8_t* into, std::size_t most, Send& send);
  // Removes the next byte (-1 when empty); may answer XON.
  int take(Send& send);

  std::size_t size() const { return size_; }
  std::size_t room() const { return kCapacity - size_; }
  bool full() const { return size_ >= kCapacity; }
  bool peerStopped() const { return peerStopped_; }
  // Sending goes on although the board never sent its XON.
  void forgetPeerStop() { peerStopped_ = false; }
  // Forgets XOFF sent or received, keeping what waits.
  void clearFlowState();

 private:
  void append(const std::uint8_t* bytes, std::size_t count);

  std::vector<std::uint8_t> ring_;  // kCapacity bytes once the first byte arrives
  std::size_t head_ = 0;            // the oldest waiting byte
  std::size_t size_ = 0;
  bool xonXoff_;
  bool peerStopped_ = false;  // the board sent XOFF
  bool weStopped_ = false;    // we sent XOFF
};

}  // namespace platform::serial
