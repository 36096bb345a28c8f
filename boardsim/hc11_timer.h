#pragma once
// The 68HC11's main timer and port A, whose pins it drives: the
// free-running counter TCNT (E clock divided by TMSK2's prescaler), its
// overflow flag TOF, the five output compares OC1-OC5 with their flags in
// TFLG1 and TCTL1's pin actions (OC1 through OC1M/OC1D), forced compares
// (CFORC), and the real-time interrupt at PACTL's rate. Flags are cleared by
// writing 1 to them.
//
// Time is the core's E-clock cycle. Nothing runs per cycle: the timer works
// out which counts passed since it last looked, and says when the next
// thing happens, so the machine calls advance() only then or when the
// program reads or writes a timer register. A compare matches on the cycle
// TCNT reaches TOCx; an instruction that ends at or after that cycle sees
// the flag, and its interrupt is taken before the next instruction.
//
// Port A: PA0-PA2 are inputs (nothing drives them: they read 0), PA3-PA6
// outputs (OC5-OC2), PA7 an output when PACTL's DDRA7 is set. The board
// pulls PA3 up, so it starts high. No input captures nor pulse
// accumulator: those need pins nothing drives here.
#include <array>
#include <cstdint>

namespace boardsim {

class Hc11Timer {
 public:
  // Offsets in the register block.
  enum Register : std::uint16_t {
    kPorta = 0x00,
    kCforc = 0x0B,
    kOc1m = 0x0C,
    kOc1d = 0x0D,
    kTcnt = 0x0E,
    kTic1 = 0x10,
    kToc1 = 0x16,
    kTctl1 = 0x20,
    kTctl2 = 0x21,
    kTmsk1 = 0x22,
    kTflg1 = 0x23,
    kTmsk2 = 0x24,
    kTflg2 = 0x25,
    kPactl = 0x26,
    kPacnt = 0x27,
  };
  static constexpr std::uint64_t kProtectedCycles = 64;  // after reset, TMSK2's PR1:PR0 may change

  // The timer's registers, PORTA and CFORC.
  static bool owns(std::uint16_t offset) {
    return offset == kPorta || (offset >= kCforc && offset <= kPacnt);
  }

  void reset(std::uint64_t now);
  // Closes the first 64 cycles' setup at once: the board's own monitor ran
  // them long before a program of the user's.
  void lockSetup() { setupUntil_ = 0; }
  // Brings the flags, pins and counters up to cycle now.
  void advance(std::uint64_t now);
  // The cycle of the next match, overflow or RTI tick.
  std::uint64_t nextEvent() const;
  std::uint8_t read(std::uint16_t offset, std::uint64_t now);
  void write(std::uint16_t offset, std::uint8_t value, std::uint64_t now);

  std::uint16_t counter(std::uint64_t now) const { return static_cast<std::uint16_t>(ticksAt(now)); }
  // Enabled and pending: TFLG1 & TMSK1, and TFLG2 & TMSK2's flag bits.
  std::uint8_t compareRequests() const { return tflg1_ & tmsk1_; }
  std::uint8_t otherRequests() const { return tflg2_ & tmsk2_ & 0xF0; }
  // Some enabled timer interrupt will come by itself.
  bool interruptsEnabled() const { return tmsk1_ != 0 || (tmsk2_ & 0xC0) != 0; }
  std::uint8_t portA() const { return portA_; }
  // OC5 is set to drive its pin low at some match (clear or toggle).
  bool compare5DrivesLow() const;

 private:
  std::uint64_t ticksAt(std::uint64_t cycle) const {
    return tickBase_ + ((cycle - tickOrigin_) >> prescaleShift_);
  }
  std::uint64_t cycleOfTick(std::uint64_t tick) const {
    return tickOrigin_ + ((tick - tickBase_) << prescaleShift_);
  }
  std::uint64_t rtiPeriod() const { return std::uint64_t{8192} << (pactl_ & 3); }
  // The first tick after processed_ whose count is value.
  std::uint64_t nextMatch(std::uint16_t value) const;
  void compareAction(int compare, unsigned matches);
  void writePortA(std::uint8_t value);
  std::uint8_t outputPins() const { return static_cast<std::uint8_t>((pactl_ & 0x80) | 0x78); }

  std::uint64_t resetCycle_ = 0;
  std::uint64_t setupUntil_ = 0;  // TMSK2's PR1:PR0 may change before this cycle
  std::uint64_t tickOrigin_ = 0;
  std::uint64_t tickBase_ = 0;
  unsigned prescaleShift_ = 0;
  std::uint64_t processed_ = 0;  // every tick up to this one is accounted for
  std::uint64_t rtiNext_ = 0;
  std::array<std::uint16_t, 5> toc_{};
  std::uint8_t tctl1_ = 0, tctl2_ = 0, tmsk1_ = 0, tflg1_ = 0, tmsk2_ = 0, tflg2_ = 0;
  std::uint8_t pactl_ = 0, pacnt_ = 0, oc1m_ = 0, oc1d_ = 0;
  std::uint8_t portA_ = 0;
};

}  // namespace boardsim
