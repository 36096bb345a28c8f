// The programmer's model of the 6800 family: accumulators A and B (D when
// paired, A high), index registers X and (68HC11 only) Y, stack pointer,
// program counter and the condition code register.
#pragma once

#include <cstdint>

namespace cpu {

// m6801 covers the 6803, which is the 6801 without on-chip ROM.
enum class Model { m6800, m6801, m68hc11 };

// Condition code bits, S X H I N Z V C from bit 7 down. On the 6800 and 6801
// bits 7 and 6 have no function and always read as 1.
inline constexpr std::uint8_t kCarry = 0x01;
inline constexpr std::uint8_t kOverflow = 0x02;
inline constexpr std::uint8_t kZero = 0x04;
inline constexpr std::uint8_t kNegative = 0x08;
inline constexpr std::uint8_t kIrqMask = 0x10;
inline constexpr std::uint8_t kHalfCarry = 0x20;
inline constexpr std::uint8_t kXirqMask = 0x40;
inline constexpr std::uint8_t kStopDisable = 0x80;

struct Registers {
  std::uint8_t a = 0, b = 0;
  std::uint16_t x = 0, y = 0, sp = 0, pc = 0;
  std::uint8_t ccr = 0xD0;

  std::uint16_t d() const { return static_cast<std::uint16_t>(a << 8 | b); }
  void setD(std::uint16_t value) {
    a = static_cast<std::uint8_t>(value >> 8);
    b = static_cast<std::uint8_t>(value);
  }
};

}  // namespace cpu
