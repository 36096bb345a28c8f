// The instruction set of the family as data: one row per (mnemonic,
// addressing mode) with the opcode bytes (page prefix first) and the cycles
// on each CPU, `no` where the CPU does not have the form. The encoder looks a form up and emits what its row
// says; it does no opcode or cycle arithmetic of its own.
//
// The 6800 column is xasm's own set: the 6800 with the aliases bhs, blo,
// lsl, lsla, lslb, the 16-bit subtract subd and jsr on a direct address.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "xasm/cpu.h"

namespace xasm {

enum class Mode : std::uint8_t {
  inh,           // no operand
  imm8,          // #value, one byte
  imm16,         // #value, two bytes, high first
  dir,           // address 0 to 255, one byte
  idx,           // offset,x
  ext,           // address, two bytes
  idy,           // offset,y
  rel,           // branch displacement
  bitDir,        // address mask
  bitIdx,        // offset,x mask
  bitIdy,        // offset,y mask
  bitBranchDir,  // address mask target
  bitBranchIdx,  // offset,x mask target
  bitBranchIdy,  // offset,y mask target
};
inline constexpr std::size_t modeCount = 14;

// The bytes an operand of the mode takes after the opcode.
constexpr std::uint8_t operandBytes(Mode mode) {
  switch (mode) {
    case Mode::inh:
      return 0;
    case Mode::imm16:
    case Mode::ext:
    case Mode::bitDir:
    case Mode::bitIdx:
    case Mode::bitIdy:
      return 2;
    case Mode::bitBranchDir:
    case Mode::bitBranchIdx:
    case Mode::bitBranchIdy:
      return 3;
    default:
      return 1;
  }
}

struct Opcode {
  std::array<std::uint8_t, 2> bytes{};
  std::uint8_t count = 0;

  constexpr Opcode(std::uint8_t only) : bytes{only, 0}, count(1) {}
  constexpr Opcode(std::uint8_t prefix, std::uint8_t code) : bytes{prefix, code}, count(2) {}
};

struct InstructionRow {
  std::string_view mnemonic;
  Mode mode;
  Opcode opcode;
  std::array<std::uint8_t, cpuCount> cycles;  // by Cpu; `no`: not on that CPU

  // The whole instruction: opcode and operand bytes.
  constexpr std::uint8_t length() const { return static_cast<std::uint8_t>(opcode.count + operandBytes(mode)); }
};

inline constexpr std::uint8_t no = 0;

std::span<const InstructionRow> instructionRows();

}  // namespace xasm
