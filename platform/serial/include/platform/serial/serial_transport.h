// A serial transport: how bytes reach the board and come back (a host
// serial device today; a TCP socket to a networked serial server would be
// another). The receiver (serial_receiver.h) owns the thread, the receive
// buffer and the flow-control policy and drives one transport; a transport
// only opens, moves bytes without blocking and closes.
//
// Called with the receiver's mutex held, from the receiver thread and from
// the caller's thread, never from both at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serial/serial_port.h"

namespace platform::serial {

// What a read or a write moved, or why the line is gone (`lost` not empty).
struct Transfer {
  std::size_t bytes = 0;
  std::string lost;
};

// Why a line may not be opened: the text for the message, and a short
// form for the status summary's port field ("IN USE").
struct Refusal {
  std::string why;
  std::string brief;
  bool refused() const { return !why.empty(); }
};

class SerialTransport {
 public:
  virtual ~SerialTransport() = default;

  // Whether an open follows the receiver's own open() or looks again for a
  // line that was lost (the reopen must find the same line, not whatever
  // now has its name).
  enum class Attempt { First, Again };

  // Opens and configures the line; no refusal when open, else why not.
  virtual Refusal open(const LineSettings& settings, Attempt attempt) = 0;
  // Sets the open line to `settings` when the port still names it; false
  // when it does not (or the line takes no such settings): the caller then
  // closes and opens.
  virtual bool setAnew(const LineSettings& settings) = 0;
  // Closes the line; `restore` puts back what open changed (false when the
  // line is gone and there is nothing to restore).
  virtual void close(bool restore) = 0;
  // The descriptor to wait on for input and for room to write; -1 when closed.
  virtual int descriptor() const = 0;
  // Reads what is there, up to `most` bytes, without waiting. `hungUp`
  // tells what the wait saw on the descriptor.
  virtual Transfer read(std::uint8_t* into, std::size_t most, bool hungUp) = 0;
  // Writes what the line takes now, without waiting.
  virtual Transfer write(std::string_view bytes) = 0;
  // The line's name in messages ("/dev/ttyUSB0"), from the last open.
  virtual std::string name() const = 0;
};

}  // namespace platform::serial
