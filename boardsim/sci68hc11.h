#pragma once
// The 68HC11's serial communications interface in the register block:
// BAUD, SCCR1, SCCR2, SCSR and SCDR at base .. base + 4 ($102B-$102F).
// It starts as the evaluation board's monitor leaves it: 9600 baud, the
// transmitter and receiver on. Writing SCDR sends while TE is on; reading
// SCDR takes a typed byte while RE is on.
//
// Unpaced (the board's own monitor) the line is as fast as the program:
// TDRE and TC are always set, RDRF while typed bytes wait, and nothing is
// ever lost. Paced (the board's firmware) it runs at the rate BAUD and the
// M bit give, in the core's cycles: a byte written to SCDR waits for the
// shifter (TDRE clear), TC follows the last stop bit; typed bytes arrive
// one character time apart, OR is set (and the byte lost) when one arrives
// before the program took the last, IDLE when the line falls quiet after a
// character. RDRF, IDLE and OR are cleared by reading SCSR, then SCDR.
// The interrupt request (TIE, TCIE, RIE, ILIE) goes through the SCI's own
// vector, which the register block arbitrates.
#include "serial_device.h"
#include "serial_line.h"

namespace boardsim {

class Sci68hc11 final : public SerialDevice {
 public:
  enum Register : std::uint16_t { kBaud, kSccr1, kSccr2, kScsr, kScdr, kCount };
  // SCCR2
  static constexpr std::uint8_t kTransmitInterrupts = 0x80;  // TIE
  static constexpr std::uint8_t kDoneInterrupts = 0x40;      // TCIE
  static constexpr std::uint8_t kReceiveInterrupts = 0x20;   // RIE
  static constexpr std::uint8_t kIdleInterrupts = 0x10;      // ILIE
  static constexpr std::uint8_t kTransmitterOn = 0x08;       // TE
  static constexpr std::uint8_t kReceiverOn = 0x04;          // RE
  // SCSR
  static constexpr std::uint8_t kTransmitEmpty = 0x80;  // TDRE
  static constexpr std::uint8_t kTransmitDone = 0x40;   // TC
  static constexpr std::uint8_t kReceiveFull = 0x20;    // RDRF
  static constexpr std::uint8_t kIdle = 0x10;           // IDLE
  static constexpr std::uint8_t kOverrun = 0x08;        // OR
  // SCCR1
  static constexpr std::uint8_t kNineBits = 0x10;  // M

  Sci68hc11(std::uint16_t base, SerialLine& line) : base_(base), line_(line) {}

  std::uint16_t base() const override { return base_; }
  std::uint16_t size() const override { return kCount; }
  std::uint8_t read(std::uint16_t offset) override;
  void write(std::uint16_t offset, std::uint8_t value) override;
  bool interruptRequest() const override;
  bool interruptsOnInput() const override { return receiving() && (sccr2_ & kReceiveInterrupts) != 0; }
  void connect(const cpu::Core& core, bool firmware) override;
  void reset() override;
  void advance() override;
  std::uint64_t nextEvent() const override;
  bool timedWakeup(std::uint8_t ccr) const override;
  // The byte behind the shifter starts when the shifter's ends.
  std::uint64_t pendingOutputAt() const override { return waitingByte_ ? shiftEnd_ : 0; }

  // E-clock cycles of one character, start and stop bits included.
  std::uint64_t characterCycles() const;

 private:
  bool receiving() const { return (sccr2_ & kReceiverOn) != 0; }
  std::uint8_t status() const;
  std::uint64_t now() const;
  void transmit(std::uint8_t value);
  void receive(std::uint64_t time);

  std::uint16_t base_;
  SerialLine& line_;
  const cpu::Core* clock_ = nullptr;  // null: unpaced
  std::uint8_t baud_ = 0x30;          // 9600 baud from an 8 MHz crystal
  std::uint8_t sccr1_ = 0;
  std::uint8_t sccr2_ = kTransmitterOn | kReceiverOn;
  std::uint8_t lastReceived_ = 0;
  // Paced state.
  std::uint8_t flags_ = 0;       // RDRF, IDLE, OR
  std::uint8_t statusSeen_ = 0;  // the flags an SCSR read showed, for the clearing SCDR read
  bool shifting_ = false;
  std::uint64_t shiftEnd_ = 0;
  bool waitingByte_ = false;  // written to SCDR, not yet in the shifter
  std::uint8_t transmitData_ = 0;
  bool arriving_ = false;
  std::uint64_t arrivalEnd_ = 0;
  bool idleArmed_ = false;
  std::uint64_t idleAt_ = 0;
};

}  // namespace boardsim
