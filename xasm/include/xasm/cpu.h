// The CPUs the assembler family serves. Each program (xasm, xasm01, xasm11)
// is the same assembler with another column of the instruction table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace xasm {

// The order of the cycle columns of the instruction table.
enum class Cpu : std::uint8_t { m6800, m6801, m68hc11 };
inline constexpr std::size_t cpuCount = 3;

struct CpuInfo {
  std::string_view name;       // as the help and the usage line name it
  std::string_view usageNote;  // after the usage line; empty for the 6800
  bool hasIndexY;              // `,y` operands and a lone `y` are indexed
};

constexpr CpuInfo cpuInfo(Cpu cpu) {
  switch (cpu) {
    case Cpu::m6801:
      return {"6801/6803", "   (6801/6803)", false};
    case Cpu::m68hc11:
      return {"68HC11", "   (68HC11)", true};
    case Cpu::m6800:
      break;
  }
  return {"6800", "", false};
}

}  // namespace xasm
