#pragma once
// A board's chip in the memory map: a window of registers that the program
// reads and writes, with the serial line behind it (the board's SerialLine).
// Chips with a clock of their own (the 68HC11's timer, a paced serial line)
// also say when they next act by themselves; the machine brings them up to
// the CPU's cycle then, and after the program touched them.
#include <cstdint>
#include <limits>
#include <vector>

namespace cpu {
class Core;
}

namespace boardsim {

// A write to an output port, for the user to watch (port 'A'..'E').
struct PortWrite {
  char port;
  std::uint8_t value;
  std::uint64_t cycle;
};

class SerialDevice {
 public:
  static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

  virtual ~SerialDevice() = default;
  // The registers sit at base() .. base() + size() - 1. The window moves
  // only when the program writes the chip (the 68HC11's INIT).
  virtual std::uint16_t base() const = 0;
  virtual std::uint16_t size() const = 0;
  virtual std::uint8_t read(std::uint16_t offset) = 0;
  virtual void write(std::uint16_t offset, std::uint8_t value) = 0;
  // The chip asks for the CPU's IRQ now.
  virtual bool interruptRequest() const = 0;
  // A typed character would make the chip ask for an interrupt, so a CPU
  // in WAI has something to wait for.
  virtual bool interruptsOnInput() const = 0;

  // The chip reads time from the core's cycles. firmware: the board runs
  // its own firmware, so the chip behaves as the silicon does (a serial
  // line at its baud rate); otherwise as the served monitor routines need
  // (a line as fast as the program, nothing typed ever lost).
  virtual void connect(const cpu::Core&, bool /*firmware*/) {}
  // The chip's reset, as at power-on.
  virtual void reset() {}
  // Brings the chip up to the core's cycle; before an instruction that
  // starts at nextEvent() or later.
  virtual void advance() {}
  virtual std::uint64_t nextEvent() const { return kNever; }
  // The vector of the winning I-masked request, 0 for the CPU's IRQ vector.
  virtual std::uint16_t interruptVector() const { return 0; }
  virtual bool xirqRequest() const { return false; }
  // Some source that the CCR lets through will ask in time by itself (a
  // timer), so a CPU in WAI is woken without a typed character.
  virtual bool timedWakeup(std::uint8_t /*ccr*/) const { return false; }
  // The cycle at which the last byte the program wrote reaches the line,
  // for a transmitter that holds it back (a paced shifter); 0 when none
  // waits. The clocks run on in WAI, so such a byte still goes out.
  virtual std::uint64_t pendingOutputAt() const { return 0; }
  // A vector to reset the CPU through (a watchdog's), once; 0 for none.
  virtual std::uint16_t takeResetRequest() { return 0; }
  virtual void takePortWrites(std::vector<PortWrite>& /*into*/) {}
  virtual void setAnalogInput(int /*channel*/, std::uint8_t /*value*/) {}
};

}  // namespace boardsim
