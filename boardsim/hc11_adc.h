#pragma once
// The 68HC11's A/D converter: writing ADCTL starts a sequence of four
// conversions, 32 E-clock cycles each, into ADR1-ADR4; CCF is set when the
// fourth is done. MULT converts four channels (CD:CC pick the group of
// four), otherwise one channel (CD-CA) four times; SCAN goes on converting.
// The converter works only while OPTION's ADPU powers it. The inputs are
// the voltages the board is given, as 8-bit results (setInput). Work is
// done when a result is read, so nothing runs per cycle.
#include <array>
#include <cstdint>

namespace boardsim {

class Hc11Adc {
 public:
  static constexpr std::uint16_t kAdctl = 0x30;  // offsets in the register block
  static constexpr std::uint16_t kAdr1 = 0x31;
  static constexpr std::uint64_t kConversionCycles = 32;
  static constexpr std::uint8_t kComplete = 0x80;  // ADCTL CCF

  static bool owns(std::uint16_t offset) { return offset >= kAdctl && offset < kAdr1 + 4; }

  // The inputs are the board's voltages: a reset keeps them.
  void reset() {
    const auto inputs = inputs_;
    *this = Hc11Adc{};
    inputs_ = inputs;
  }
  // ADCTL written at cycle now; powered: OPTION's ADPU.
  void start(std::uint8_t control, std::uint64_t now, bool powered);
  std::uint8_t read(std::uint16_t offset, std::uint64_t now);
  void setInput(int channel, std::uint8_t value, std::uint64_t now);
  std::uint8_t input(int channel) const { return inputs_[static_cast<std::size_t>(channel)]; }

 private:
  void catchUp(std::uint64_t now);
  std::uint8_t channelOf(int conversion) const;

  std::array<std::uint8_t, 8> inputs_{};
  std::array<std::uint8_t, 4> results_{};
  std::uint8_t control_ = 0;
  bool running_ = false;
  std::uint64_t start_ = 0;
  std::uint64_t done_ = 0;  // conversions finished since start
};

}  // namespace boardsim
