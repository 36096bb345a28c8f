#include "acia6850.h"

namespace boardsim {

bool Acia6850::interruptRequest() const {
  if (held()) return false;
  return (interruptsOnInput() && line_.hasInput()) || (control_ & kTransmitControl) == kTransmitInterrupts;
}

// The silicon wants a master reset after power-on and is undefined until
// then; this one works from the start, so a firmware that skips it still talks.
void Acia6850::reset() {
  control_ = 0;
  lastReceived_ = 0;
}

std::uint8_t Acia6850::read(std::uint16_t offset) {
  if (held()) return offset == 0 ? 0 : lastReceived_;
  if (offset == 0) {
    return static_cast<std::uint8_t>(kTransmitEmpty | (line_.hasInput() ? kReceiveFull : 0) |
                                     (interruptRequest() ? kInterruptRequest : 0));
  }
  if (line_.hasInput()) lastReceived_ = line_.take();
  return lastReceived_;
}

void Acia6850::write(std::uint16_t offset, std::uint8_t value) {
  if (offset != 0) {
    if (!held()) line_.send(value);
    return;
  }
  const bool wasHeld = held();
  control_ = value;
  if (held() && !wasHeld) {
    if (line_.hasInput()) line_.take();  // the receiver's byte
    lastReceived_ = 0;
  }
}

}  // namespace boardsim
