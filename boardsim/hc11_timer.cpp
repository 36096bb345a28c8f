#include "hc11_timer.h"

#include <algorithm>

namespace boardsim {

namespace {

constexpr std::uint64_t kCounterPeriod = 0x10000;
// OC1..OC5 drive PA7..PA3; their flags are TFLG1's bits 7..3.
constexpr std::uint8_t compareBit(int compare) { return static_cast<std::uint8_t>(0x80 >> compare); }
constexpr std::uint8_t kPrescaleBits = 0x03;  // TMSK2 PR1:PR0
constexpr unsigned kPrescaleShift[] = {0, 2, 3, 4};
constexpr std::uint8_t kOverflowFlag = 0x80;  // TFLG2 TOF
constexpr std::uint8_t kRtiFlag = 0x40;       // TFLG2 RTIF
constexpr std::uint8_t kTimerPins = 0xF8;

}  // namespace

void Hc11Timer::reset(std::uint64_t now) {
  *this = Hc11Timer{};
  resetCycle_ = tickOrigin_ = now;
  setupUntil_ = now + kProtectedCycles;
  toc_.fill(0xFFFF);
  portA_ = 0x08;  // the OC5 line's pull-up
  rtiNext_ = now + rtiPeriod();
}

std::uint64_t Hc11Timer::nextMatch(std::uint16_t value) const {
  return processed_ + 1 + ((value - (processed_ + 1)) & (kCounterPeriod - 1));
}

void Hc11Timer::advance(std::uint64_t now) {
  const std::uint64_t ticks = ticksAt(now);
  if (ticks > processed_) {
    // OC2-OC5 act first, so that OC1, which may drive the same pins, wins.
    for (int compare : {1, 2, 3, 4, 0}) {
      const std::uint64_t first = nextMatch(toc_[compare]);
      if (first > ticks) continue;
      tflg1_ |= compareBit(compare);
      compareAction(compare, static_cast<unsigned>(1 + (ticks - first) / kCounterPeriod));
    }
    if (ticks / kCounterPeriod != processed_ / kCounterPeriod) tflg2_ |= kOverflowFlag;
    processed_ = ticks;
  }
  if (now >= rtiNext_) {
    tflg2_ |= kRtiFlag;
    const std::uint64_t period = rtiPeriod();
    rtiNext_ = resetCycle_ + ((now - resetCycle_) / period + 1) * period;
  }
}

std::uint64_t Hc11Timer::nextEvent() const {
  std::uint64_t tick = (processed_ / kCounterPeriod + 1) * kCounterPeriod;  // the overflow
  for (const std::uint16_t value : toc_) tick = std::min(tick, nextMatch(value));
  return std::min(cycleOfTick(tick), rtiNext_);
}

// A toggle that matched an even number of times (a long wait) ends where it began.
void Hc11Timer::compareAction(int compare, unsigned matches) {
  const std::uint8_t pin = compareBit(compare);
  if (compare == 0) {
    portA_ = static_cast<std::uint8_t>((portA_ & ~oc1m_) | (oc1d_ & oc1m_));
    return;
  }
  switch ((tctl1_ >> (2 * (4 - compare))) & 3) {
    case 1:
      if (matches % 2 == 1) portA_ ^= pin;
      break;
    case 2:
      portA_ &= static_cast<std::uint8_t>(~pin);
      break;
    case 3:
      portA_ |= pin;
      break;
    default:
      break;
  }
}

bool Hc11Timer::compare5DrivesLow() const {
  const unsigned action = tctl1_ & 3;
  return action == 1 || action == 2 || ((oc1m_ & 0x08) != 0 && (oc1d_ & 0x08) == 0);
}

void Hc11Timer::writePortA(std::uint8_t value) {
  const std::uint8_t outputs = outputPins();
  portA_ = static_cast<std::uint8_t>((portA_ & ~outputs) | (value & outputs));
}

std::uint8_t Hc11Timer::read(std::uint16_t offset, std::uint64_t now) {
  advance(now);
  if (offset >= kToc1 && offset < kTctl1) {
    const std::uint16_t value = toc_[(offset - kToc1) / 2];
    return static_cast<std::uint8_t>((offset - kToc1) % 2 == 0 ? value >> 8 : value);
  }
  switch (offset) {
    case kPorta:
      return portA_ & outputPins();
    case kOc1m:
      return oc1m_;
    case kOc1d:
      return oc1d_;
    case kTcnt:
      return static_cast<std::uint8_t>(counter(now) >> 8);
    case kTcnt + 1:
      return static_cast<std::uint8_t>(counter(now));
    case kTctl1:
      return tctl1_;
    case kTctl2:
      return tctl2_;
    case kTmsk1:
      return tmsk1_;
    case kTflg1:
      return tflg1_;
    case kTmsk2:
      return tmsk2_;
    case kTflg2:
      return tflg2_;
    case kPactl:
      return pactl_;
    case kPacnt:
      return pacnt_;
    default:
      return 0;  // CFORC reads 0; nothing captures into TIC1-TIC3
  }
}

void Hc11Timer::write(std::uint16_t offset, std::uint8_t value, std::uint64_t now) {
  advance(now);
  if (offset >= kToc1 && offset < kTctl1) {
    std::uint16_t& compare = toc_[(offset - kToc1) / 2];
    compare = (offset - kToc1) % 2 == 0 ? static_cast<std::uint16_t>((compare & 0x00FF) | value << 8)
                                        : static_cast<std::uint16_t>((compare & 0xFF00) | value);
    return;
  }
  switch (offset) {
    case kPorta:
      writePortA(value);
      break;
    case kCforc:  // the pin actions of a match, without its flag
      for (int compare = 0; compare < 5; ++compare) {
        if ((value & compareBit(compare)) != 0) compareAction(compare, 1);
      }
      break;
    case kOc1m:
      oc1m_ = value & kTimerPins;
      break;
    case kOc1d:
      oc1d_ = value & kTimerPins;
      break;
    case kTctl1:
      tctl1_ = value;
      break;
    case kTctl2:
      tctl2_ = value;
      break;
    case kTmsk1:
      tmsk1_ = value;
      break;
    case kTflg1:
      tflg1_ &= static_cast<std::uint8_t>(~value);
      break;
    case kTmsk2:
      if (now < setupUntil_) {
        tickBase_ = ticksAt(now);
        tickOrigin_ = now;
        prescaleShift_ = kPrescaleShift[value & kPrescaleBits];
        tmsk2_ = value;
      } else {
        tmsk2_ = static_cast<std::uint8_t>((value & ~kPrescaleBits) | (tmsk2_ & kPrescaleBits));
      }
      break;
    case kTflg2:
      tflg2_ &= static_cast<std::uint8_t>(~(value & 0xF0));
      break;
    case kPactl:
      pactl_ = value;
      rtiNext_ = resetCycle_ + ((now - resetCycle_) / rtiPeriod() + 1) * rtiPeriod();
      break;
    case kPacnt:
      pacnt_ = value;
      break;
    default:
      break;  // TCNT and TIC1-TIC3 are read-only
  }
}

}  // namespace boardsim
