#pragma once
// What the CPU sees: the 64 KB memory with the serial device's registers
// laid over their addresses. Everything else is RAM; the monitor's own
// commands (LOAD, MD, MM) reach the memory directly, not the device.
// A device access is noted, so the machine looks at the chip's interrupt
// request only after the program may have changed it. The device's window
// is kept here rather than asked on every access; after the program touched
// the device, followDevice() takes its place again (the 68HC11's INIT may
// have moved it).
#include <utility>

#include "cpu/bus.h"
#include "memory_dump.h"
#include "serial_device.h"

namespace boardsim {

class BoardBus final : public cpu::Bus {
 public:
  BoardBus(Memory& memory, SerialDevice& device)
      : memory_(memory), device_(device), base_(device.base()), size_(device.size()) {}

  std::uint8_t read(std::uint16_t address) override {
    const auto offset = static_cast<std::uint16_t>(address - base_);
    if (offset >= size_) return memory_[address];
    deviceTouched_ = true;
    return device_.read(offset);
  }
  void write(std::uint16_t address, std::uint8_t value) override {
    const auto offset = static_cast<std::uint16_t>(address - base_);
    if (offset < size_) {
      deviceTouched_ = true;
      device_.write(offset, value);
    } else {
      memory_[address] = value;
    }
  }
  // True once after the program read or wrote the device.
  bool takeDeviceTouched() { return std::exchange(deviceTouched_, false); }
  void followDevice() { base_ = device_.base(); }

 private:
  Memory& memory_;
  SerialDevice& device_;
  std::uint16_t base_;
  std::uint16_t size_;
  bool deviceTouched_ = false;
};

}  // namespace boardsim
