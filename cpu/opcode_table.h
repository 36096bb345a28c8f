// Lookups over the models' opcode tables: the rows of a model, the row of an
// opcode on a page, and per page a 256-byte array of cycle counts in which 0
// means "no such opcode". The arrays are built at compile time so the core's
// decode costs one byte load.
#pragma once

#include <cstdint>
#include <span>

#include "opcode.h"
#include "cpu/registers.h"

namespace cpu {

// Page 0 is unprefixed; pages 1, 2 and 3 follow the 68HC11's $18, $1A and
// $CD prefixes.
inline constexpr int kPageCount = 4;
inline constexpr std::uint8_t kPagePrefixes[kPageCount] = {0x00, 0x18, 0x1A, 0xCD};

// The page a prefix byte selects on the model, or 0 for an ordinary opcode.
int pageOfPrefix(Model model, std::uint8_t byte);

std::span<const Opcode> opcodeTable(Model model);
const Opcode* findOpcode(Model model, int page, std::uint8_t opcode);
const std::uint8_t* cycleTable(Model model, int page);

}  // namespace cpu
