#pragma once
// The text of the MD command: lines of up to 16 bytes, each led by its
// address in four hex digits ("1000  86 41 97 FC"), ended by CR LF.
// Addresses wrap around at the top of the 64 KB memory.
#include <array>
#include <cstdint>
#include <string>

namespace boardsim {

inline constexpr std::size_t kMemorySize = 0x10000;
using Memory = std::array<std::uint8_t, kMemorySize>;

std::string dumpLines(const Memory& memory, std::uint16_t address, std::size_t count);

}  // namespace boardsim
