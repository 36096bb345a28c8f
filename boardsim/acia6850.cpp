/*
 * Turns accesses at offset 0 into status and control, and those at the other offset into bytes
 * taken from or sent to the line.
 */
#include "acia6850.h"

namespace boardsim {

bool Acia6850::interruptRequest() const {
  return (interruptsOnInput() && line_.hasInput()) || (control_ & kTransmitControl) == kTransmitInterrupts;
}

std::uint8_t Acia6850::read(std::uint16_t offset) {
  if (offset == 0) {
    return static_cast<std::uint8_t>(kTransmitEmpty | (line_.hasInput() ? kReceiveFull : 0) |
                                     (interruptRequest() ? kInterruptRequest : 0));
  }
  // With nothing typed, the last byte taken is returned again.
  if (line_.hasInput()) lastReceived_ = line_.take();
  return lastReceived_;
}

void Acia6850::write(std::uint16_t offset, std::uint8_t value) {
  if (offset == 0) {
    control_ = value;
  } else {
    line_.send(value);
  }
}

}  // namespace boardsim
