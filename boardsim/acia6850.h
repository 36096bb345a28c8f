#pragma once
// The MC6850 ACIA of the 6800 board: status (read) and control (write) at
// the base address, receive and transmit data at base + 1. The line is as
// fast as the program: the transmit register is always empty, so a program
// that waits for TDRE never waits; RDRF is set while typed bytes wait.
// Control writes (master reset, word format, divider) are taken and have
// no effect: a simulated line has no format, and a reset must not drop
// what the user typed.
#include "serial_device.h"
#include "serial_line.h"

namespace boardsim {

class Acia6850 final : public SerialDevice {
 public:
  static constexpr std::uint8_t kReceiveFull = 0x01;
  static constexpr std::uint8_t kTransmitEmpty = 0x02;

  Acia6850(std::uint16_t base, SerialLine& line) : base_(base), line_(line) {}

  std::uint16_t base() const override { return base_; }
  std::uint16_t size() const override { return 2; }
  std::uint8_t read(std::uint16_t offset) override;
  void write(std::uint16_t offset, std::uint8_t value) override;

 private:
  std::uint16_t base_;
  SerialLine& line_;
  std::uint8_t lastReceived_ = 0;
};

}  // namespace boardsim
