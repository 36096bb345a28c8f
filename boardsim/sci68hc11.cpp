#include "sci68hc11.h"

#include <algorithm>

#include "cpu/core.h"

namespace boardsim {

namespace {

constexpr std::uint8_t kReceiveFlags = Sci68hc11::kReceiveFull | Sci68hc11::kIdle | Sci68hc11::kOverrun;
// BAUD's SCP1:SCP0 divide the E clock by these before the rate select.
constexpr std::uint64_t kPrescale[] = {1, 3, 4, 13};

}  // namespace

std::uint64_t Sci68hc11::characterCycles() const {
  // A bit lasts 16 cycles of the divided clock; 8 or 9 data bits, start and stop.
  const std::uint64_t bitCycles = 16 * kPrescale[(baud_ >> 4) & 3] << (baud_ & 7);
  return bitCycles * ((sccr1_ & kNineBits) != 0 ? 11 : 10);
}

std::uint64_t Sci68hc11::now() const { return clock_ == nullptr ? 0 : clock_->cycles(); }

void Sci68hc11::connect(const cpu::Core& core, bool firmware) { clock_ = firmware ? &core : nullptr; }

void Sci68hc11::reset() {
  baud_ = 0;
  sccr1_ = 0;
  sccr2_ = 0;
  flags_ = statusSeen_ = 0;
  shifting_ = waitingByte_ = arriving_ = idleArmed_ = false;
}

std::uint8_t Sci68hc11::status() const {
  if (clock_ == nullptr) {
    return static_cast<std::uint8_t>(kTransmitEmpty | kTransmitDone |
                                     (receiving() && line_.hasInput() ? kReceiveFull : 0));
  }
  return static_cast<std::uint8_t>((waitingByte_ ? 0 : kTransmitEmpty) |
                                   (waitingByte_ || shifting_ ? 0 : kTransmitDone) | flags_);
}

std::uint8_t Sci68hc11::read(std::uint16_t offset) {
  advance();
  switch (offset) {
    case kBaud:
      return baud_;
    case kSccr1:
      return sccr1_;
    case kSccr2:
      return sccr2_;
    case kScsr: {
      const std::uint8_t value = status();
      statusSeen_ = value & kReceiveFlags;
      return value;
    }
    default:
      if (clock_ != nullptr) {
        flags_ &= static_cast<std::uint8_t>(~statusSeen_);
        statusSeen_ = 0;
      } else if (receiving() && line_.hasInput()) {
        lastReceived_ = line_.take();
      }
      return lastReceived_;
  }
}

void Sci68hc11::write(std::uint16_t offset, std::uint8_t value) {
  advance();
  switch (offset) {
    case kBaud:
      baud_ = value;
      break;
    case kSccr1:
      sccr1_ = value;
      break;
    case kSccr2:
      sccr2_ = value;
      break;
    case kScsr:
      break;  // status is read-only
    default:
      if ((sccr2_ & kTransmitterOn) != 0) transmit(value);
  }
}

// The line shows a byte as its start bit goes out, so a watcher sees it at
// once; the shifter stays busy for the character's time.
void Sci68hc11::transmit(std::uint8_t value) {
  if (clock_ == nullptr) {
    line_.send(value);
  } else if (!shifting_) {
    line_.send(value);
    shifting_ = true;
    shiftEnd_ = now() + characterCycles();
  } else {
    waitingByte_ = true;  // a second write before TDRE overwrites the first
    transmitData_ = value;
  }
}

void Sci68hc11::advance() {
  if (clock_ == nullptr) return;
  const std::uint64_t time = now();
  while (shifting_ && time >= shiftEnd_) {
    if (!waitingByte_) {
      shifting_ = false;
      break;
    }
    line_.send(transmitData_);
    waitingByte_ = false;
    shiftEnd_ += characterCycles();
  }
  receive(time);
}

// A typed byte starts arriving when the receiver first sees it and lands a
// character time later; the next one follows straight after it.
void Sci68hc11::receive(std::uint64_t time) {
  if (!receiving()) return;
  const std::uint64_t character = characterCycles();
  while (true) {
    if (!arriving_) {
      const bool quietSinceLast = idleArmed_ && time >= idleAt_;
      if (quietSinceLast) flags_ |= kIdle;
      if (quietSinceLast || line_.hasInput()) idleArmed_ = false;
      if (!line_.hasInput()) return;
      arriving_ = true;
      arrivalEnd_ = time + character;
    }
    if (time < arrivalEnd_) return;
    const std::uint8_t byte = line_.take();
    if ((flags_ & kReceiveFull) != 0) {
      flags_ |= kOverrun;  // the program did not take the last one in time
    } else {
      lastReceived_ = byte;
      flags_ |= kReceiveFull;
    }
    idleAt_ = arrivalEnd_ + character;
    idleArmed_ = !line_.hasInput();
    if (line_.hasInput()) {
      arrivalEnd_ += character;
    } else {
      arriving_ = false;
    }
  }
}

std::uint64_t Sci68hc11::nextEvent() const {
  std::uint64_t next = kNever;
  if (shifting_) next = std::min(next, shiftEnd_);
  if (arriving_ && receiving()) next = std::min(next, arrivalEnd_);
  if (idleArmed_ && receiving()) next = std::min(next, idleAt_);
  return next;
}

bool Sci68hc11::interruptRequest() const {
  const std::uint8_t s = status();
  return ((sccr2_ & kTransmitInterrupts) != 0 && (s & kTransmitEmpty) != 0) ||
         ((sccr2_ & kDoneInterrupts) != 0 && (s & kTransmitDone) != 0) ||
         ((sccr2_ & kReceiveInterrupts) != 0 && (s & (kReceiveFull | kOverrun)) != 0) ||
         ((sccr2_ & kIdleInterrupts) != 0 && (s & kIdle) != 0);
}

bool Sci68hc11::timedWakeup(std::uint8_t ccr) const {
  if (clock_ == nullptr || (ccr & cpu::kIrqMask) != 0) return false;  // unpaced, or I set
  return interruptRequest() || ((sccr2_ & 0xF0) != 0 && nextEvent() != kNever);
}

}  // namespace boardsim
