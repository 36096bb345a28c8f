#pragma once
// The 68HC11's serial communications interface in the register block:
// BAUD, SCCR1, SCCR2, SCSR and SCDR at base .. base + 4 ($102B-$102F).
// It starts as the evaluation board's monitor leaves it: 9600 baud, the
// transmitter and receiver on. Writing SCDR sends while TE is on; RDRF is
// set while typed bytes wait and RE is on; reading SCDR takes one. The
// transmitter is as fast as the program (TDRE and TC always set). Its
// interrupts are not raised: they have a vector of their own ($FFD6),
// which is not the CPU's IRQ.
#include "serial_device.h"
#include "serial_line.h"

namespace boardsim {

class Sci68hc11 final : public SerialDevice {
 public:
  enum Register : std::uint16_t { kBaud, kSccr1, kSccr2, kScsr, kScdr, kCount };
  static constexpr std::uint8_t kTransmitterOn = 0x08;  // SCCR2 TE
  static constexpr std::uint8_t kReceiverOn = 0x04;     // SCCR2 RE
  static constexpr std::uint8_t kTransmitEmpty = 0x80;  // SCSR TDRE
  static constexpr std::uint8_t kTransmitDone = 0x40;   // SCSR TC
  static constexpr std::uint8_t kReceiveFull = 0x20;    // SCSR RDRF

  Sci68hc11(std::uint16_t base, SerialLine& line) : base_(base), line_(line) {}

  std::uint16_t base() const override { return base_; }
  std::uint16_t size() const override { return kCount; }
  std::uint8_t read(std::uint16_t offset) override;
  void write(std::uint16_t offset, std::uint8_t value) override;
  bool interruptRequest() const override { return false; }
  bool interruptsOnInput() const override { return false; }

 private:
  bool receiving() const { return (sccr2_ & kReceiverOn) != 0; }

  std::uint16_t base_;
  SerialLine& line_;
  std::uint8_t baud_ = 0x30;  // 9600 baud from an 8 MHz crystal
  std::uint8_t sccr1_ = 0;
  std::uint8_t sccr2_ = kTransmitterOn | kReceiverOn;
  std::uint8_t lastReceived_ = 0;
};

}  // namespace boardsim
