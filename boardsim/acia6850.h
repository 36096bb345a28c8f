#pragma once
// The MC6850 ACIA of the 6800 board: status (read) and control (write) at
// the base address, receive and transmit data at base + 1. The line is as
// fast as the program: the transmit register is always empty, so a program
// that waits for TDRE never waits; RDRF is set while typed bytes wait.
// The control register's interrupt bits work on the CPU's IRQ: receive
// interrupts (bit 7) while typed bytes wait, transmit interrupts (bits 6-5
// = 01) always, the transmitter being always empty; status bit 7 shows the
// request. The word format and divider have no effect: a simulated line has
// no format.
//
// Master reset (control bits 1-0 = 11): under the board's own monitor it
// does nothing, so that it cannot drop what the user typed. Under the
// board's firmware it does what the chip does: the byte in the receiver is
// dropped, and until the next control write the status reads 0, nothing is
// received or sent and no interrupt is asked for.
#include "serial_device.h"
#include "serial_line.h"

namespace boardsim {

class Acia6850 final : public SerialDevice {
 public:
  static constexpr std::uint8_t kReceiveFull = 0x01;
  static constexpr std::uint8_t kTransmitEmpty = 0x02;
  static constexpr std::uint8_t kInterruptRequest = 0x80;    // status
  static constexpr std::uint8_t kReceiveInterrupts = 0x80;   // control
  static constexpr std::uint8_t kTransmitControl = 0x60;     // control
  static constexpr std::uint8_t kTransmitInterrupts = 0x20;  // that field's value
  static constexpr std::uint8_t kMasterReset = 0x03;         // control

  Acia6850(std::uint16_t base, SerialLine& line) : base_(base), line_(line) {}

  std::uint16_t base() const override { return base_; }
  std::uint16_t size() const override { return 2; }
  std::uint8_t read(std::uint16_t offset) override;
  void write(std::uint16_t offset, std::uint8_t value) override;
  bool interruptRequest() const override;
  bool interruptsOnInput() const override { return !held() && (control_ & kReceiveInterrupts) != 0; }
  void connect(const cpu::Core&, bool firmware) override { firmware_ = firmware; }
  void reset() override;

 private:
  bool held() const { return firmware_ && (control_ & kMasterReset) == kMasterReset; }

  std::uint16_t base_;
  SerialLine& line_;
  bool firmware_ = false;
  std::uint8_t control_ = 0;
  std::uint8_t lastReceived_ = 0;
};

}  // namespace boardsim
