// The arithmetic and logic of the 6800 family with its condition codes. Each
// function takes the CCR, returns the result and rewrites only the flags the
// operation defines; the others pass through untouched.
#pragma once

#include <array>
#include <cstdint>

#include "cpu/registers.h"

namespace cpu::alu {

inline constexpr std::uint8_t kNzvc = kNegative | kZero | kOverflow | kCarry;
inline constexpr std::uint8_t kNzv = kNegative | kZero | kOverflow;

constexpr std::uint8_t nz8(std::uint8_t value) {
  return static_cast<std::uint8_t>((value & 0x80 ? kNegative : 0) | (value == 0 ? kZero : 0));
}
constexpr std::uint8_t nz16(std::uint16_t value) {
  return static_cast<std::uint8_t>((value & 0x8000 ? kNegative : 0) | (value == 0 ? kZero : 0));
}
constexpr std::uint8_t keep(std::uint8_t ccr, std::uint8_t changed) {
  return static_cast<std::uint8_t>(ccr & ~changed);
}

// ADD, ADC, ABA: H from bit 3, V when both operands have the sign the result
// lacks.
constexpr std::uint8_t add8(std::uint8_t& ccr, std::uint8_t a, std::uint8_t b, unsigned carry) {
  const unsigned sum = a + b + carry;
  const auto result = static_cast<std::uint8_t>(sum);
  ccr = static_cast<std::uint8_t>(keep(ccr, kHalfCarry | kNzvc) | ((a ^ b ^ sum) & 0x10 ? kHalfCarry : 0) |
                                  (~(a ^ b) & (a ^ sum) & 0x80 ? kOverflow : 0) | (sum & 0x100 ? kCarry : 0) |
                                  nz8(result));
  return result;
}

// SUB, SBC, CMP, NEG: C is the borrow; H is left alone.
constexpr std::uint8_t sub8(std::uint8_t& ccr, std::uint8_t a, std::uint8_t b, unsigned borrow) {
  const unsigned difference = a - b - borrow;
  const auto result = static_cast<std::uint8_t>(difference);
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | ((a ^ b) & (a ^ difference) & 0x80 ? kOverflow : 0) |
                                  (difference & 0x100 ? kCarry : 0) | nz8(result));
  return result;
}

constexpr std::uint16_t add16(std::uint8_t& ccr, std::uint16_t a, std::uint16_t b) {
  const std::uint32_t sum = std::uint32_t{a} + b;
  const auto result = static_cast<std::uint16_t>(sum);
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | (~(a ^ b) & (a ^ sum) & 0x8000 ? kOverflow : 0) |
                                  (sum & 0x10000 ? kCarry : 0) | nz16(result));
  return result;
}

constexpr std::uint16_t sub16(std::uint8_t& ccr, std::uint16_t a, std::uint16_t b) {
  const std::uint32_t difference = std::uint32_t{a} - b;
  const auto result = static_cast<std::uint16_t>(difference);
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | ((a ^ b) & (a ^ difference) & 0x8000 ? kOverflow : 0) |
                                  (difference & 0x10000 ? kCarry : 0) | nz16(result));
  return result;
}

// Loads, stores and the logic operations: N and Z from the value, V cleared.
constexpr std::uint8_t logic8(std::uint8_t& ccr, std::uint8_t value) {
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzv) | nz8(value));
  return value;
}
constexpr std::uint16_t logic16(std::uint8_t& ccr, std::uint16_t value) {
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzv) | nz16(value));
  return value;
}

// The shifts and rotates set V to N xor C after the operation.
constexpr std::uint8_t shifted8(std::uint8_t& ccr, unsigned result, bool carry) {
  const auto value = static_cast<std::uint8_t>(result);
  const std::uint8_t nz = nz8(value);
  const bool negative = nz & kNegative;
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | nz | (carry ? kCarry : 0) |
                                  (negative != carry ? kOverflow : 0));
  return value;
}
constexpr std::uint16_t shifted16(std::uint8_t& ccr, unsigned result, bool carry) {
  const auto value = static_cast<std::uint16_t>(result);
  const std::uint8_t nz = nz16(value);
  const bool negative = nz & kNegative;
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | nz | (carry ? kCarry : 0) |
                                  (negative != carry ? kOverflow : 0));
  return value;
}

// The one-operand group of opcodes $40-$7F, chosen by the low nibble:
// NEG COM LSR ROR ASR ASL ROL DEC INC TST CLR. TST returns its operand.
constexpr std::uint8_t unary(std::uint8_t& ccr, std::uint8_t operation, std::uint8_t m) {
  const bool carryIn = ccr & kCarry;
  switch (operation) {
    case 0x0:
      return sub8(ccr, 0, m, 0);
    case 0x3:
      ccr |= kCarry;
      return logic8(ccr, static_cast<std::uint8_t>(~m));
    case 0x4:
      return shifted8(ccr, m >> 1, m & 1);
    case 0x6:
      return shifted8(ccr, m >> 1 | (carryIn ? 0x80 : 0), m & 1);
    case 0x7:
      return shifted8(ccr, m >> 1 | (m & 0x80), m & 1);
    case 0x8:
      return shifted8(ccr, m << 1, m & 0x80);
    case 0x9:
      return shifted8(ccr, m << 1 | (carryIn ? 1 : 0), m & 0x80);
    case 0xA: {
      const auto result = static_cast<std::uint8_t>(m - 1);
      ccr = static_cast<std::uint8_t>(keep(ccr, kNzv) | nz8(result) | (m == 0x80 ? kOverflow : 0));
      return result;
    }
    case 0xC: {
      const auto result = static_cast<std::uint8_t>(m + 1);
      ccr = static_cast<std::uint8_t>(keep(ccr, kNzv) | nz8(result) | (m == 0x7F ? kOverflow : 0));
      return result;
    }
    case 0xD:
      ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | nz8(m));
      return m;
    default:  // 0xF, CLR
      ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | kZero);
      return 0;
  }
}

// DAA after an ADD, ADC or ABA of two BCD bytes: adds $06 and/or $60 from the
// H and C flags and the nibbles of A. C is set when a decimal carry results
// and never cleared. The manuals leave V undefined; it is the overflow of the
// correcting addition, and H is left alone.
constexpr std::uint8_t decimalAdjust(std::uint8_t& ccr, std::uint8_t a) {
  const unsigned low = a & 0x0F;
  const unsigned high = a >> 4;
  unsigned correction = 0;
  bool carry = ccr & kCarry;
  if ((ccr & kHalfCarry) || low > 9) correction |= 0x06;
  if (carry || high > 9 || (high > 8 && low > 9)) {
    correction |= 0x60;
    carry = true;
  }
  const unsigned sum = a + correction;
  const auto result = static_cast<std::uint8_t>(sum);
  ccr = static_cast<std::uint8_t>(keep(ccr, kNzvc) | nz8(result) | (carry ? kCarry : 0) |
                                  (~(a ^ correction) & (a ^ sum) & 0x80 ? kOverflow : 0));
  return result;
}

// Whether the conditional branch $2c is taken, for each value of NZVC:
// bit (ccr & 0x0F) of kBranchTaken[c].
constexpr std::array<std::uint16_t, 16> buildBranchTable() {
  std::array<std::uint16_t, 16> table{};
  for (unsigned condition = 0; condition < 16; ++condition) {
    for (unsigned flags = 0; flags < 16; ++flags) {
      const bool c = flags & kCarry, v = flags & kOverflow, z = flags & kZero, n = flags & kNegative;
      bool taken = false;
      switch (condition >> 1) {
        case 0:
          taken = true;
          break;  // BRA / BRN
        case 1:
          taken = !(c || z);
          break;  // BHI / BLS
        case 2:
          taken = !c;
          break;  // BCC / BCS
        case 3:
          taken = !z;
          break;  // BNE / BEQ
        case 4:
          taken = !v;
          break;  // BVC / BVS
        case 5:
          taken = !n;
          break;  // BPL / BMI
        case 6:
          taken = n == v;
          break;  // BGE / BLT
        default:
          taken = !z && n == v;
          break;  // BGT / BLE
      }
      if (condition & 1) taken = !taken;
      if (taken) table[condition] = static_cast<std::uint16_t>(table[condition] | 1u << flags);
    }
  }
  return table;
}
inline constexpr std::array<std::uint16_t, 16> kBranchTaken = buildBranchTable();

}  // namespace cpu::alu
