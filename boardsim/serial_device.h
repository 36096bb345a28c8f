#pragma once
// A serial chip in the board's memory map: a window of registers that the
// program reads and writes. Its line is the board's SerialLine.
#include <cstdint>

namespace boardsim {

class SerialDevice {
 public:
  virtual ~SerialDevice() = default;
  // The registers sit at base() .. base() + size() - 1, fixed for the
  // device's life.
  virtual std::uint16_t base() const = 0;
  virtual std::uint16_t size() const = 0;
  virtual std::uint8_t read(std::uint16_t offset) = 0;
  virtual void write(std::uint16_t offset, std::uint8_t value) = 0;
  // The chip asks for the CPU's IRQ now.
  virtual bool interruptRequest() const = 0;
  // A typed character would make the chip ask for an interrupt, so a CPU
  // in WAI has something to wait for.
  virtual bool interruptsOnInput() const = 0;
};

}  // namespace boardsim
