// One row of a model's opcode table: the opcode (with its page prefix in the
// high byte on the 68HC11, e.g. 0x18CE for LDY #), the canonical mnemonic, the
// addressing mode and the E-clock cycles. The tables are data; the core takes
// its cycle counts from them and the disassembler its text.
#pragma once

#include <cstdint>

namespace cpu {

// Operand bytes after the opcode: none, ii, hh ll, dd, hh ll, ff (X), ff (Y),
// rr, then the bit instructions' dd/ff mm and dd/ff mm rr.
enum class Mode : std::uint8_t {
  inh,
  imm8,
  imm16,
  dir,
  ext,
  idx,
  idy,
  rel,
  dirMask,
  idxMask,
  idyMask,
  dirMaskRel,
  idxMaskRel,
  idyMaskRel,
};

struct Opcode {
  std::uint16_t code;
  const char* mnemonic;
  Mode mode;
  std::uint8_t cycles;
};

constexpr int operandBytes(Mode mode) {
  switch (mode) {
    case Mode::inh:
      return 0;
    case Mode::imm8:
    case Mode::dir:
    case Mode::idx:
    case Mode::idy:
    case Mode::rel:
      return 1;
    case Mode::imm16:
    case Mode::ext:
    case Mode::dirMask:
    case Mode::idxMask:
    case Mode::idyMask:
      return 2;
    case Mode::dirMaskRel:
    case Mode::idxMaskRel:
    case Mode::idyMaskRel:
      return 3;
  }
  return 0;
}

constexpr int instructionLength(const Opcode& opcode) {
  return (opcode.code > 0xFF ? 2 : 1) + operandBytes(opcode.mode);
}

}  // namespace cpu
