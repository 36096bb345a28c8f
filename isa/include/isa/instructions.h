// Every instruction of the 6800 family, one row per (mnemonic, addressing
// mode): the opcode (its page prefix in the high byte, e.g. 0x18CE for
// LDY #), the mnemonic, the mode and the E-clock cycles on the 6800, the
// 6801/6803 and the 68HC11 (`no`: the model lacks it). The assembler finds
// rows by mnemonic, the cores decode by opcode and the disassembler prints
// the mnemonic; each builds its own index from this one table at compile
// time, so a cycle fix or a new instruction is one row here.
//
// The rows follow the 68HC11's pages: unprefixed, then after $18 (the Y
// forms), $1A and $CD (the mixed X/Y forms and CPD), in opcode order.
//
// Some rows are the assembler's alone (`assemblerOnly`, a set of models):
// the alternative spellings bhs, blo, lsl, lsla, lslb and lsld, which the
// cores and the disassembler know by their canonical row, and on the 6800
// the 16-bit subtract subd and jsr on a direct address, which the 6800
// assembler accepts with its own cycle counts but the 6800 core does not
// execute.
//
// The 6800 core has 197 opcodes, the 6801 the 6800's set plus ABX, ADDD,
// ASLD, BRN, JSR direct, LDD, LSRD, MUL, PSHX, PULX, STD and SUBD. The 6800's
// own cycle counts differ from the 6801's in places: indexed operands,
// stores, pushes, INX/DEX and friends, branches, BSR/JSR/JMP and the 16-bit
// loads and stores. TEST and WAI have no upper bound; their row gives the
// minimum.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace isa {

// The cycle columns, in this order.
enum class Model : std::uint8_t { m6800, m6801, m68hc11 };
inline constexpr std::size_t modelCount = 3;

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

// The opcode as it is emitted: the page prefix, if any, then the opcode.
struct Opcode {
  std::array<std::uint8_t, 2> bytes{};
  std::uint8_t count = 0;

  constexpr Opcode() = default;
  constexpr Opcode(std::uint16_t code)
      : bytes{code > 0xFF ? static_cast<std::uint8_t>(code >> 8) : static_cast<std::uint8_t>(code),
              static_cast<std::uint8_t>(code)},
        count(code > 0xFF ? 2 : 1) {}

  // Prefix in the high byte, as the cores index their pages.
  constexpr std::uint16_t code() const {
    return count == 2 ? static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]) : bytes[0];
  }
};

inline constexpr std::uint8_t no = 0;

// Sets of models for `Row::assemblerOnly`.
inline constexpr std::uint8_t onEveryCore = 0;
inline constexpr std::uint8_t assemblerOnly6800 = 1 << static_cast<int>(Model::m6800);
inline constexpr std::uint8_t alias = (1 << modelCount) - 1;

struct Row {
  Opcode opcode;
  std::string_view mnemonic;  // lower case; a string literal, so also a C string
  Mode mode;
  std::array<std::uint8_t, modelCount> cycles;  // the assembler's, by Model
  std::uint8_t assemblerOnly = onEveryCore;     // models whose core lacks the row

  // The whole instruction: opcode and operand bytes.
  constexpr std::uint8_t length() const { return static_cast<std::uint8_t>(opcode.count + operandBytes(mode)); }
  constexpr std::uint8_t assemblerCycles(Model model) const { return cycles[static_cast<std::size_t>(model)]; }
  // What the model's core counts, `no` where it does not execute the row.
  constexpr std::uint8_t coreCycles(Model model) const {
    return assemblerOnly >> static_cast<int>(model) & 1 ? no : assemblerCycles(model);
  }
};

namespace rows {
using M = Mode;
inline constexpr Row all[] = {
    {0x00, "test", M::inh, {no, no, 5}},
    {0x01, "nop", M::inh, {2, 2, 2}},
    {0x02, "idiv", M::inh, {no, no, 41}},
    {0x03, "fdiv", M::inh, {no, no, 41}},
    {0x04, "lsrd", M::inh, {no, 3, 3}},
    {0x05, "asld", M::inh, {no, 3, 3}},
    {0x05, "lsld", M::inh, {no, 3, 3}, alias},
    {0x06, "tap", M::inh, {2, 2, 2}},
    {0x07, "tpa", M::inh, {2, 2, 2}},
    {0x08, "inx", M::inh, {4, 3, 3}},
    {0x09, "dex", M::inh, {4, 3, 3}},
    {0x0A, "clv", M::inh, {2, 2, 2}},
    {0x0B, "sev", M::inh, {2, 2, 2}},
    {0x0C, "clc", M::inh, {2, 2, 2}},
    {0x0D, "sec", M::inh, {2, 2, 2}},
    {0x0E, "cli", M::inh, {2, 2, 2}},
    {0x0F, "sei", M::inh, {2, 2, 2}},
    {0x10, "sba", M::inh, {2, 2, 2}},
    {0x11, "cba", M::inh, {2, 2, 2}},
    {0x12, "brset", M::bitBranchDir, {no, no, 6}},
    {0x13, "brclr", M::bitBranchDir, {no, no, 6}},
    {0x14, "bset", M::bitDir, {no, no, 6}},
    {0x15, "bclr", M::bitDir, {no, no, 6}},
    {0x16, "tab", M::inh, {2, 2, 2}},
    {0x17, "tba", M::inh, {2, 2, 2}},
    {0x1808, "iny", M::inh, {no, no, 4}},
    {0x1809, "dey", M::inh, {no, no, 4}},
    {0x181C, "bset", M::bitIdy, {no, no, 8}},
    {0x181D, "bclr", M::bitIdy, {no, no, 8}},
    {0x181E, "brset", M::bitBranchIdy, {no, no, 8}},
    {0x181F, "brclr", M::bitBranchIdy, {no, no, 8}},
    {0x1830, "tsy", M::inh, {no, no, 4}},
    {0x1835, "tys", M::inh, {no, no, 4}},
    {0x1838, "puly", M::inh, {no, no, 6}},
    {0x183A, "aby", M::inh, {no, no, 4}},
    {0x183C, "pshy", M::inh, {no, no, 5}},
    {0x1860, "neg", M::idy, {no, no, 7}},
    {0x1863, "com", M::idy, {no, no, 7}},
    {0x1864, "lsr", M::idy, {no, no, 7}},
    {0x1866, "ror", M::idy, {no, no, 7}},
    {0x1867, "asr", M::idy, {no, no, 7}},
    {0x1868, "asl", M::idy, {no, no, 7}},
    {0x1868, "lsl", M::idy, {no, no, 7}, alias},
    {0x1869, "rol", M::idy, {no, no, 7}},
    {0x186A, "dec", M::idy, {no, no, 7}},
    {0x186C, "inc", M::idy, {no, no, 7}},
    {0x186D, "tst", M::idy, {no, no, 7}},
    {0x186E, "jmp", M::idy, {no, no, 4}},
    {0x186F, "clr", M::idy, {no, no, 7}},
    {0x188C, "cpy", M::imm16, {no, no, 5}},
    {0x188F, "xgdy", M::inh, {no, no, 4}},
    {0x189C, "cpy", M::dir, {no, no, 6}},
    {0x18A0, "suba", M::idy, {no, no, 5}},
    {0x18A1, "cmpa", M::idy, {no, no, 5}},
    {0x18A2, "sbca", M::idy, {no, no, 5}},
    {0x18A3, "subd", M::idy, {no, no, 7}},
    {0x18A4, "anda", M::idy, {no, no, 5}},
    {0x18A5, "bita", M::idy, {no, no, 5}},
    {0x18A6, "ldaa", M::idy, {no, no, 5}},
    {0x18A7, "staa", M::idy, {no, no, 5}},
    {0x18A8, "eora", M::idy, {no, no, 5}},
    {0x18A9, "adca", M::idy, {no, no, 5}},
    {0x18AA, "oraa", M::idy, {no, no, 5}},
    {0x18AB, "adda", M::idy, {no, no, 5}},
    {0x18AC, "cpy", M::idy, {no, no, 7}},
    {0x18AD, "jsr", M::idy, {no, no, 7}},
    {0x18AE, "lds", M::idy, {no, no, 6}},
    {0x18AF, "sts", M::idy, {no, no, 6}},
    {0x18BC, "cpy", M::ext, {no, no, 7}},
    {0x18CE, "ldy", M::imm16, {no, no, 4}},
    {0x18DE, "ldy", M::dir, {no, no, 5}},
    {0x18DF, "sty", M::dir, {no, no, 5}},
    {0x18E0, "subb", M::idy, {no, no, 5}},
    {0x18E1, "cmpb", M::idy, {no, no, 5}},
    {0x18E2, "sbcb", M::idy, {no, no, 5}},
    {0x18E3, "addd", M::idy, {no, no, 7}},
    {0x18E4, "andb", M::idy, {no, no, 5}},
    {0x18E5, "bitb", M::idy, {no, no, 5}},
    {0x18E6, "ldab", M::idy, {no, no, 5}},
    {0x18E7, "stab", M::idy, {no, no, 5}},
    {0x18E8, "eorb", M::idy, {no, no, 5}},
    {0x18E9, "adcb", M::idy, {no, no, 5}},
    {0x18EA, "orab", M::idy, {no, no, 5}},
    {0x18EB, "addb", M::idy, {no, no, 5}},
    {0x18EC, "ldd", M::idy, {no, no, 6}},
    {0x18ED, "std", M::idy, {no, no, 6}},
    {0x18EE, "ldy", M::idy, {no, no, 6}},
    {0x18EF, "sty", M::idy, {no, no, 6}},
    {0x18FE, "ldy", M::ext, {no, no, 6}},
    {0x18FF, "sty", M::ext, {no, no, 6}},
    {0x19, "daa", M::inh, {2, 2, 2}},
    {0x1A83, "cpd", M::imm16, {no, no, 5}},
    {0x1A93, "cpd", M::dir, {no, no, 6}},
    {0x1AA3, "cpd", M::idx, {no, no, 7}},
    {0x1AAC, "cpy", M::idx, {no, no, 7}},
    {0x1AB3, "cpd", M::ext, {no, no, 7}},
    {0x1AEE, "ldy", M::idx, {no, no, 6}},
    {0x1AEF, "sty", M::idx, {no, no, 6}},
    {0x1B, "aba", M::inh, {2, 2, 2}},
    {0x1C, "bset", M::bitIdx, {no, no, 7}},
    {0x1D, "bclr", M::bitIdx, {no, no, 7}},
    {0x1E, "brset", M::bitBranchIdx, {no, no, 7}},
    {0x1F, "brclr", M::bitBranchIdx, {no, no, 7}},
    {0x20, "bra", M::rel, {4, 3, 3}},
    {0x21, "brn", M::rel, {no, 3, 3}},
    {0x22, "bhi", M::rel, {4, 3, 3}},
    {0x23, "bls", M::rel, {4, 3, 3}},
    {0x24, "bcc", M::rel, {4, 3, 3}},
    {0x24, "bhs", M::rel, {4, 3, 3}, alias},
    {0x25, "bcs", M::rel, {4, 3, 3}},
    {0x25, "blo", M::rel, {4, 3, 3}, alias},
    {0x26, "bne", M::rel, {4, 3, 3}},
    {0x27, "beq", M::rel, {4, 3, 3}},
    {0x28, "bvc", M::rel, {4, 3, 3}},
    {0x29, "bvs", M::rel, {4, 3, 3}},
    {0x2A, "bpl", M::rel, {4, 3, 3}},
    {0x2B, "bmi", M::rel, {4, 3, 3}},
    {0x2C, "bge", M::rel, {4, 3, 3}},
    {0x2D, "blt", M::rel, {4, 3, 3}},
    {0x2E, "bgt", M::rel, {4, 3, 3}},
    {0x2F, "ble", M::rel, {4, 3, 3}},
    {0x30, "tsx", M::inh, {4, 3, 3}},
    {0x31, "ins", M::inh, {4, 3, 3}},
    {0x32, "pula", M::inh, {4, 4, 4}},
    {0x33, "pulb", M::inh, {4, 4, 4}},
    {0x34, "des", M::inh, {4, 3, 3}},
    {0x35, "txs", M::inh, {4, 3, 3}},
    {0x36, "psha", M::inh, {4, 3, 3}},
    {0x37, "pshb", M::inh, {4, 3, 3}},
    {0x38, "pulx", M::inh, {no, 5, 5}},
    {0x39, "rts", M::inh, {5, 5, 5}},
    {0x3A, "abx", M::inh, {no, 3, 3}},
    {0x3B, "rti", M::inh, {10, 10, 12}},
    {0x3C, "pshx", M::inh, {no, 4, 4}},
    {0x3D, "mul", M::inh, {no, 10, 10}},
    {0x3E, "wai", M::inh, {9, 9, 14}},
    {0x3F, "swi", M::inh, {12, 12, 14}},
    {0x40, "nega", M::inh, {2, 2, 2}},
    {0x43, "coma", M::inh, {2, 2, 2}},
    {0x44, "lsra", M::inh, {2, 2, 2}},
    {0x46, "rora", M::inh, {2, 2, 2}},
    {0x47, "asra", M::inh, {2, 2, 2}},
    {0x48, "asla", M::inh, {2, 2, 2}},
    {0x48, "lsla", M::inh, {2, 2, 2}, alias},
    {0x49, "rola", M::inh, {2, 2, 2}},
    {0x4A, "deca", M::inh, {2, 2, 2}},
    {0x4C, "inca", M::inh, {2, 2, 2}},
    {0x4D, "tsta", M::inh, {2, 2, 2}},
    {0x4F, "clra", M::inh, {2, 2, 2}},
    {0x50, "negb", M::inh, {2, 2, 2}},
    {0x53, "comb", M::inh, {2, 2, 2}},
    {0x54, "lsrb", M::inh, {2, 2, 2}},
    {0x56, "rorb", M::inh, {2, 2, 2}},
    {0x57, "asrb", M::inh, {2, 2, 2}},
    {0x58, "aslb", M::inh, {2, 2, 2}},
    {0x58, "lslb", M::inh, {2, 2, 2}, alias},
    {0x59, "rolb", M::inh, {2, 2, 2}},
    {0x5A, "decb", M::inh, {2, 2, 2}},
    {0x5C, "incb", M::inh, {2, 2, 2}},
    {0x5D, "tstb", M::inh, {2, 2, 2}},
    {0x5F, "clrb", M::inh, {2, 2, 2}},
    {0x60, "neg", M::idx, {7, 6, 6}},
    {0x63, "com", M::idx, {7, 6, 6}},
    {0x64, "lsr", M::idx, {7, 6, 6}},
    {0x66, "ror", M::idx, {7, 6, 6}},
    {0x67, "asr", M::idx, {7, 6, 6}},
    {0x68, "asl", M::idx, {7, 6, 6}},
    {0x68, "lsl", M::idx, {7, 6, 6}, alias},
    {0x69, "rol", M::idx, {7, 6, 6}},
    {0x6A, "dec", M::idx, {7, 6, 6}},
    {0x6C, "inc", M::idx, {7, 6, 6}},
    {0x6D, "tst", M::idx, {7, 6, 6}},
    {0x6E, "jmp", M::idx, {4, 3, 3}},
    {0x6F, "clr", M::idx, {7, 6, 6}},
    {0x70, "neg", M::ext, {6, 6, 6}},
    {0x73, "com", M::ext, {6, 6, 6}},
    {0x74, "lsr", M::ext, {6, 6, 6}},
    {0x76, "ror", M::ext, {6, 6, 6}},
    {0x77, "asr", M::ext, {6, 6, 6}},
    {0x78, "asl", M::ext, {6, 6, 6}},
    {0x78, "lsl", M::ext, {6, 6, 6}, alias},
    {0x79, "rol", M::ext, {6, 6, 6}},
    {0x7A, "dec", M::ext, {6, 6, 6}},
    {0x7C, "inc", M::ext, {6, 6, 6}},
    {0x7D, "tst", M::ext, {6, 6, 6}},
    {0x7E, "jmp", M::ext, {3, 3, 3}},
    {0x7F, "clr", M::ext, {6, 6, 6}},
    {0x80, "suba", M::imm8, {2, 2, 2}},
    {0x81, "cmpa", M::imm8, {2, 2, 2}},
    {0x82, "sbca", M::imm8, {2, 2, 2}},
    {0x83, "subd", M::imm16, {3, 4, 4}, assemblerOnly6800},
    {0x84, "anda", M::imm8, {2, 2, 2}},
    {0x85, "bita", M::imm8, {2, 2, 2}},
    {0x86, "ldaa", M::imm8, {2, 2, 2}},
    {0x88, "eora", M::imm8, {2, 2, 2}},
    {0x89, "adca", M::imm8, {2, 2, 2}},
    {0x8A, "oraa", M::imm8, {2, 2, 2}},
    {0x8B, "adda", M::imm8, {2, 2, 2}},
    {0x8C, "cpx", M::imm16, {3, 4, 4}},
    {0x8D, "bsr", M::rel, {8, 6, 6}},
    {0x8E, "lds", M::imm16, {3, 3, 3}},
    {0x8F, "xgdx", M::inh, {no, no, 3}},
    {0x90, "suba", M::dir, {3, 3, 3}},
    {0x91, "cmpa", M::dir, {3, 3, 3}},
    {0x92, "sbca", M::dir, {3, 3, 3}},
    {0x93, "subd", M::dir, {4, 5, 5}, assemblerOnly6800},
    {0x94, "anda", M::dir, {3, 3, 3}},
    {0x95, "bita", M::dir, {3, 3, 3}},
    {0x96, "ldaa", M::dir, {3, 3, 3}},
    {0x97, "staa", M::dir, {4, 3, 3}},
    {0x98, "eora", M::dir, {3, 3, 3}},
    {0x99, "adca", M::dir, {3, 3, 3}},
    {0x9A, "oraa", M::dir, {3, 3, 3}},
    {0x9B, "adda", M::dir, {3, 3, 3}},
    {0x9C, "cpx", M::dir, {4, 5, 5}},
    {0x9D, "jsr", M::dir, {8, 5, 5}, assemblerOnly6800},
    {0x9E, "lds", M::dir, {4, 4, 4}},
    {0x9F, "sts", M::dir, {5, 4, 4}},
    {0xA0, "suba", M::idx, {5, 4, 4}},
    {0xA1, "cmpa", M::idx, {5, 4, 4}},
    {0xA2, "sbca", M::idx, {5, 4, 4}},
    {0xA3, "subd", M::idx, {6, 6, 6}, assemblerOnly6800},
    {0xA4, "anda", M::idx, {5, 4, 4}},
    {0xA5, "bita", M::idx, {5, 4, 4}},
    {0xA6, "ldaa", M::idx, {5, 4, 4}},
    {0xA7, "staa", M::idx, {6, 4, 4}},
    {0xA8, "eora", M::idx, {5, 4, 4}},
    {0xA9, "adca", M::idx, {5, 4, 4}},
    {0xAA, "oraa", M::idx, {5, 4, 4}},
    {0xAB, "adda", M::idx, {5, 4, 4}},
    {0xAC, "cpx", M::idx, {6, 6, 6}},
    {0xAD, "jsr", M::idx, {8, 6, 6}},
    {0xAE, "lds", M::idx, {6, 5, 5}},
    {0xAF, "sts", M::idx, {7, 5, 5}},
    {0xB0, "suba", M::ext, {4, 4, 4}},
    {0xB1, "cmpa", M::ext, {4, 4, 4}},
    {0xB2, "sbca", M::ext, {4, 4, 4}},
    {0xB3, "subd", M::ext, {5, 6, 6}, assemblerOnly6800},
    {0xB4, "anda", M::ext, {4, 4, 4}},
    {0xB5, "bita", M::ext, {4, 4, 4}},
    {0xB6, "ldaa", M::ext, {4, 4, 4}},
    {0xB7, "staa", M::ext, {5, 4, 4}},
    {0xB8, "eora", M::ext, {4, 4, 4}},
    {0xB9, "adca", M::ext, {4, 4, 4}},
    {0xBA, "oraa", M::ext, {4, 4, 4}},
    {0xBB, "adda", M::ext, {4, 4, 4}},
    {0xBC, "cpx", M::ext, {5, 6, 6}},
    {0xBD, "jsr", M::ext, {9, 6, 6}},
    {0xBE, "lds", M::ext, {5, 5, 5}},
    {0xBF, "sts", M::ext, {6, 5, 5}},
    {0xC0, "subb", M::imm8, {2, 2, 2}},
    {0xC1, "cmpb", M::imm8, {2, 2, 2}},
    {0xC2, "sbcb", M::imm8, {2, 2, 2}},
    {0xC3, "addd", M::imm16, {no, 4, 4}},
    {0xC4, "andb", M::imm8, {2, 2, 2}},
    {0xC5, "bitb", M::imm8, {2, 2, 2}},
    {0xC6, "ldab", M::imm8, {2, 2, 2}},
    {0xC8, "eorb", M::imm8, {2, 2, 2}},
    {0xC9, "adcb", M::imm8, {2, 2, 2}},
    {0xCA, "orab", M::imm8, {2, 2, 2}},
    {0xCB, "addb", M::imm8, {2, 2, 2}},
    {0xCC, "ldd", M::imm16, {no, 3, 3}},
    {0xCDA3, "cpd", M::idy, {no, no, 7}},
    {0xCDAC, "cpx", M::idy, {no, no, 7}},
    {0xCDEE, "ldx", M::idy, {no, no, 6}},
    {0xCDEF, "stx", M::idy, {no, no, 6}},
    {0xCE, "ldx", M::imm16, {3, 3, 3}},
    {0xCF, "stop", M::inh, {no, no, 2}},
    {0xD0, "subb", M::dir, {3, 3, 3}},
    {0xD1, "cmpb", M::dir, {3, 3, 3}},
    {0xD2, "sbcb", M::dir, {3, 3, 3}},
    {0xD3, "addd", M::dir, {no, 5, 5}},
    {0xD4, "andb", M::dir, {3, 3, 3}},
    {0xD5, "bitb", M::dir, {3, 3, 3}},
    {0xD6, "ldab", M::dir, {3, 3, 3}},
    {0xD7, "stab", M::dir, {4, 3, 3}},
    {0xD8, "eorb", M::dir, {3, 3, 3}},
    {0xD9, "adcb", M::dir, {3, 3, 3}},
    {0xDA, "orab", M::dir, {3, 3, 3}},
    {0xDB, "addb", M::dir, {3, 3, 3}},
    {0xDC, "ldd", M::dir, {no, 4, 4}},
    {0xDD, "std", M::dir, {no, 4, 4}},
    {0xDE, "ldx", M::dir, {4, 4, 4}},
    {0xDF, "stx", M::dir, {5, 4, 4}},
    {0xE0, "subb", M::idx, {5, 4, 4}},
    {0xE1, "cmpb", M::idx, {5, 4, 4}},
    {0xE2, "sbcb", M::idx, {5, 4, 4}},
    {0xE3, "addd", M::idx, {no, 6, 6}},
    {0xE4, "andb", M::idx, {5, 4, 4}},
    {0xE5, "bitb", M::idx, {5, 4, 4}},
    {0xE6, "ldab", M::idx, {5, 4, 4}},
    {0xE7, "stab", M::idx, {6, 4, 4}},
    {0xE8, "eorb", M::idx, {5, 4, 4}},
    {0xE9, "adcb", M::idx, {5, 4, 4}},
    {0xEA, "orab", M::idx, {5, 4, 4}},
    {0xEB, "addb", M::idx, {5, 4, 4}},
    {0xEC, "ldd", M::idx, {no, 5, 5}},
    {0xED, "std", M::idx, {no, 5, 5}},
    {0xEE, "ldx", M::idx, {6, 5, 5}},
    {0xEF, "stx", M::idx, {7, 5, 5}},
    {0xF0, "subb", M::ext, {4, 4, 4}},
    {0xF1, "cmpb", M::ext, {4, 4, 4}},
    {0xF2, "sbcb", M::ext, {4, 4, 4}},
    {0xF3, "addd", M::ext, {no, 6, 6}},
    {0xF4, "andb", M::ext, {4, 4, 4}},
    {0xF5, "bitb", M::ext, {4, 4, 4}},
    {0xF6, "ldab", M::ext, {4, 4, 4}},
    {0xF7, "stab", M::ext, {5, 4, 4}},
    {0xF8, "eorb", M::ext, {4, 4, 4}},
    {0xF9, "adcb", M::ext, {4, 4, 4}},
    {0xFA, "orab", M::ext, {4, 4, 4}},
    {0xFB, "addb", M::ext, {4, 4, 4}},
    {0xFC, "ldd", M::ext, {no, 5, 5}},
    {0xFD, "std", M::ext, {no, 5, 5}},
    {0xFE, "ldx", M::ext, {5, 5, 5}},
    {0xFF, "stx", M::ext, {6, 5, 5}},
};
}  // namespace rows

inline constexpr std::span<const Row> kRows = rows::all;

// An alternative spelling is its canonical row under another name: same
// opcode, mode and cycles, so the assembler's count matches what the core runs.
constexpr bool aliasesMatchTheirRows() {
  for (const Row& spelling : kRows) {
    if (spelling.assemblerOnly != alias) continue;
    bool found = false;
    for (const Row& row : kRows) {
      found = found || (row.assemblerOnly != alias && row.opcode.code() == spelling.opcode.code() &&
                        row.mode == spelling.mode && row.cycles == spelling.cycles);
    }
    if (!found) return false;
  }
  return true;
}
static_assert(aliasesMatchTheirRows());

}  // namespace isa
