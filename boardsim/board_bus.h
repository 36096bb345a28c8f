#pragma once
// What the CPU sees: the 64 KB memory with the serial device's registers
// laid over their addresses. Everything else is RAM; the monitor's own
// commands (LOAD, MD, MM) reach the memory directly, not the device.
#include "cpu/bus.h"
#include "memory_dump.h"
#include "serial_device.h"

namespace boardsim {

class BoardBus final : public cpu::Bus {
 public:
  BoardBus(Memory& memory, SerialDevice& device) : memory_(memory), device_(device) {}

  std::uint8_t read(std::uint16_t address) override {
    const auto offset = static_cast<std::uint16_t>(address - device_.base());
    return offset < device_.size() ? device_.read(offset) : memory_[address];
  }
  void write(std::uint16_t address, std::uint8_t value) override {
    const auto offset = static_cast<std::uint16_t>(address - device_.base());
    if (offset < device_.size()) {
      device_.write(offset, value);
    } else {
      memory_[address] = value;
    }
  }

 private:
  Memory& memory_;
  SerialDevice& device_;
};

}  // namespace boardsim
