#pragma once
// The board's side of its serial line while a program runs: what was typed
// and not yet read by the program, and what the program sent. The serial
// device and the monitor's character routines both work on it; the monitor
// moves typed bytes in and sent bytes out.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace boardsim {

struct SerialLine {
  // Typed bytes beyond this many, unread by the program, are lost, as in a
  // serial chip's overrun; memory stays bounded whatever is sent.
  static constexpr std::size_t kMaxWaiting = 1 << 16;

  std::deque<std::uint8_t> received;
  std::string sent;

  bool hasInput() const { return !received.empty(); }
  std::uint8_t take() {
    const std::uint8_t byte = received.front();
    received.pop_front();
    return byte;
  }
  void type(std::uint8_t byte) {
    if (received.size() < kMaxWaiting) received.push_back(byte);
  }
  void send(std::uint8_t byte) { sent += static_cast<char>(byte); }
};

}  // namespace boardsim
