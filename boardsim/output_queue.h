#pragma once
// What the board has still to send, with the XON/XOFF flow control of the
// line: an XOFF received from the peer holds everything back until XON.
#include <cstddef>
#include <string>
#include <string_view>

namespace boardsim {

inline constexpr char kXon = 0x11;
inline constexpr char kXoff = 0x13;

class OutputQueue {
 public:
  // Output of every kind waits while this much is queued: the monitor's
  // replies, a program's bytes, the served routines' text.
  static constexpr std::size_t kFull = 1 << 16;

  void push(std::string_view bytes) { queued_ += bytes; }

  // Takes XON or XOFF from the peer; false for any other byte.
  bool takeFlowControl(char byte);

  // The bytes that may go out now: nothing while the peer has sent XOFF.
  std::string_view sendable() const { return stopped_ ? std::string_view() : std::string_view(queued_); }
  void consume(std::size_t count) { queued_.erase(0, count); }
  // Everything still to send, held back or not.
  std::size_t size() const { return queued_.size(); }
  bool full() const { return queued_.size() >= kFull; }
  // The peer has sent XOFF.
  bool held() const { return stopped_; }

 private:
  std::string queued_;
  bool stopped_ = false;
};

}  // namespace boardsim
