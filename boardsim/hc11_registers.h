#pragma once
// The 68HC11's 64-byte register block ($1000 after reset): the timer and
// port A (Hc11Timer), the SCI (Sci68hc11), the A/D converter (Hc11Adc), and
// here ports B-E, the system registers and the interrupt arbitration.
//
// - INIT moves the block and the 256 bytes of on-chip RAM (their contents
//   go with them) in the first 64 cycles after reset, as do TMSK2's
//   prescaler and OPTION's protected bits. Under the board's own monitor
//   those cycles are long gone: the block starts as the monitor left it.
// - Ports: B is an output, C and D follow DDRC and DDRD (their inputs read
//   0: nothing drives them), E is the A/D inputs read as levels (a voltage
//   at half scale or above reads 1). Every write to a port's data register
//   is kept for takePortWrites().
// - The COP watchdog runs only when CONFIG's NOCOP is clear at reset; a
//   write to CONFIG stands for programming its EEPROM cell and takes effect
//   at the next reset. Without $55, $AA to COPRST within OPTION's CR1:CR0
//   period, the CPU resets through the COP vector.
// - The I-masked sources ask in the chip's order (RTI, TIC1-3, TOC1-5, TOF,
//   PAOV, PAI, SPI, SCI), each through its own vector; HPRIO's PSEL, written
//   while I is set, raises one of them to the top.
// - The board wires OC5's pin (PA3) to XIRQ: XIRQ is asserted while PA3 is
//   low, which is how the board's monitor traces one instruction.
#include <array>
#include <cstdint>
#include <deque>

#include "hc11_adc.h"
#include "hc11_timer.h"
#include "memory_dump.h"
#include "sci68hc11.h"

namespace boardsim {

class Hc11Registers final : public SerialDevice {
 public:
  enum Register : std::uint16_t {
    kPioc = 0x02,
    kPortc = 0x03,
    kPortb = 0x04,
    kPortcl = 0x05,
    kDdrc = 0x07,
    kPortd = 0x08,
    kDdrd = 0x09,
    kPorte = 0x0A,
    kSci = 0x2B,  // BAUD .. SCDR
    kOption = 0x39,
    kCoprst = 0x3A,
    kHprio = 0x3C,
    kInit = 0x3D,
    kConfig = 0x3F,
    kCount = 0x40,
  };
  static constexpr std::uint8_t kNoCop = 0x04;         // CONFIG
  static constexpr std::uint8_t kPowerUpAdc = 0x80;    // OPTION ADPU
  static constexpr std::size_t kMaxPortWrites = 4096;  // the oldest go first

  Hc11Registers(Memory& memory, SerialLine& line);

  std::uint16_t base() const override { return static_cast<std::uint16_t>((init_ & 0x0F) << 12); }
  std::uint16_t size() const override { return kCount; }
  std::uint8_t read(std::uint16_t offset) override;
  void write(std::uint16_t offset, std::uint8_t value) override;
  bool interruptRequest() const override { return winner() != nullptr; }
  bool interruptsOnInput() const override { return sci_.interruptsOnInput(); }

  void connect(const cpu::Core& core, bool firmware) override;
  void reset() override;
  void advance() override;
  std::uint64_t nextEvent() const override;
  std::uint16_t interruptVector() const override;
  bool xirqRequest() const override { return (timer_.portA() & 0x08) == 0; }
  bool timedWakeup(std::uint8_t ccr) const override;
  std::uint64_t pendingOutputAt() const override { return sci_.pendingOutputAt(); }
  std::uint16_t takeResetRequest() override;
  void takePortWrites(std::vector<PortWrite>& into) override;
  void setAnalogInput(int channel, std::uint8_t value) override;

  struct Source {
    std::uint32_t request;  // its bit in requests()
    std::uint16_t vector;
    std::uint8_t select;  // its HPRIO PSEL value
  };

 private:
  static bool ownedBySci(std::uint16_t offset) { return offset >= kSci && offset - kSci < Sci68hc11::kCount; }
  std::uint64_t now() const;
  bool inProtectedWindow() const { return now() < setupUntil_; }
  // Timer requests in bits 0-7 (TFLG1's) and 8-15 (TFLG2's), the SCI's in 16.
  std::uint32_t requests() const;
  const Source* winner() const;
  std::uint64_t copPeriod() const { return std::uint64_t{32768} << (2 * (option_ & 3)); }
  void writePort(char port, std::uint8_t& latch, std::uint8_t value);
  void recordPortWrite(char port, std::uint8_t value);
  void writeInit(std::uint8_t value);
  void writeProtected(std::uint8_t& reg, std::uint8_t value, std::uint8_t protectedBits);

  Memory& memory_;
  const cpu::Core* clock_ = nullptr;
  Hc11Timer timer_;
  Sci68hc11 sci_;
  Hc11Adc adc_;
  std::array<std::uint8_t, kCount> plain_{};  // registers that only hold a value
  std::uint8_t portB_ = 0, portC_ = 0, ddrC_ = 0, portD_ = 0, ddrD_ = 0;
  std::uint8_t option_ = 0x10, hprio_ = 0x25, init_ = 0x01, config_ = 0x0D;
  std::uint64_t setupUntil_ = 0;  // INIT and OPTION's protected bits change before this cycle
  bool copRunning_ = false;
  bool copArmed_ = false;
  std::uint64_t copDeadline_ = kNever;
  std::uint16_t resetRequest_ = 0;
  std::deque<PortWrite> portWrites_;
};

}  // namespace boardsim
