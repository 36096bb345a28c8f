// One opcode of a model as its core and disassembler see it: the opcode
// (with its page prefix in the high byte on the 68HC11, e.g. 0x18CE for
// LDY #), the canonical mnemonic, the addressing mode and the model's E-clock
// cycles. Each model's list is drawn from the family's instruction table
// (isa/instructions.h) at compile time.
#pragma once

#include <cstdint>

#include "isa/instructions.h"

namespace cpu {

using Mode = isa::Mode;

struct Opcode {
  std::uint16_t code;
  const char* mnemonic;
  Mode mode;
  std::uint8_t cycles;
};

constexpr int instructionLength(const Opcode& opcode) {
  return (opcode.code > 0xFF ? 2 : 1) + isa::operandBytes(opcode.mode);
}

}  // namespace cpu
