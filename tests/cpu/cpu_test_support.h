// Fixtures for the core tests: a flat 64 KB memory, and a table-driven
// runner that loads one instruction at $0100, sets the registers and flags
// before, steps once and compares registers, flags and memory after.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cpu/bus.h"
#include "cpu/core.h"

namespace cpu_test {

class FlatMemory final : public cpu::Bus {
 public:
  std::array<std::uint8_t, 65536> bytes{};

  std::uint8_t read(std::uint16_t address) override { return bytes[address]; }
  void write(std::uint16_t address, std::uint8_t value) override { bytes[address] = value; }
  void load(std::uint16_t address, const std::vector<std::uint8_t>& data);
  void setVector(std::uint16_t vector, std::uint16_t target);
};

inline constexpr std::uint16_t kCodeAddress = 0x0100;

// Flags are written as the letters of the set bits, e.g. "HNV" or "SXI". On
// the 6800 and 6801 the two unused bits are always 1 and left out.
std::uint8_t ccrFromLetters(cpu::Model model, const char* letters);
std::string lettersFromCcr(cpu::Model model, std::uint8_t ccr);

struct State {
  std::uint8_t a = 0, b = 0;
  std::uint16_t x = 0, y = 0, sp = 0x01FF;
  const char* flags = "";
  std::uint16_t pc = 0;  // 0: the address after the instruction
};

using MemoryBytes = std::vector<std::pair<std::uint16_t, std::uint8_t>>;

struct Case {
  const char* name;
  cpu::Model model;
  std::vector<std::uint8_t> code;
  State before;
  State after;
  MemoryBytes memoryBefore = {};
  MemoryBytes memoryAfter = {};
};

// Runs every case as its own scoped trace and reports each difference.
void runCases(const std::vector<Case>& cases);

}  // namespace cpu_test
