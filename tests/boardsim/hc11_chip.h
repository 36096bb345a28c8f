#pragma once
// A 68HC11 register block on its own, reset as at power-on, with a core
// whose cycle count the test moves by hand: a register is read or written
// "at" a chosen E-clock cycle.
#include <cstdint>

#include "boardsim/board_bus.h"
#include "boardsim/hc11_registers.h"
#include "cpu/core.h"

namespace boardsim::test {

struct Hc11Chip {
  explicit Hc11Chip(bool firmware = true) {
    registers.connect(core, firmware);
    registers.reset();
  }
  void at(std::uint64_t cycle) {
    if (cycle > core.cycles()) core.addCycles(cycle - core.cycles());
    registers.advance();
  }
  std::uint8_t read(std::uint16_t offset) { return registers.read(offset); }
  std::uint16_t read16(std::uint16_t offset) {
    return static_cast<std::uint16_t>(read(offset) << 8 | read(static_cast<std::uint16_t>(offset + 1)));
  }
  void write(std::uint16_t offset, std::uint8_t value) { registers.write(offset, value); }
  void write16(std::uint16_t offset, std::uint16_t value) {
    write(offset, static_cast<std::uint8_t>(value >> 8));
    write(static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(value));
  }

  Memory memory{};
  SerialLine line;
  Hc11Registers registers{memory, line};
  BoardBus bus{memory, registers};
  cpu::Core core{cpu::Model::m68hc11, bus};
};

}  // namespace boardsim::test
