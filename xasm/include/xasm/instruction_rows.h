// The instruction set of the family as the assembler reads it: the rows of
// the family's instruction table (isa/instructions.h), one per (mnemonic,
// addressing mode), with the opcode bytes (page prefix first) and the cycles
// on each CPU, `no` where the CPU does not have the form. The encoder looks a
// form up and emits what its row says; it does no opcode or cycle arithmetic
// of its own.
//
// The 6800 column is xasm's own set: the 6800 with the aliases bhs, blo,
// lsl, lsla, lslb, the 16-bit subtract subd and jsr on a direct address.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "isa/instructions.h"
#include "xasm/cpu.h"

namespace xasm {

using Mode = isa::Mode;
using InstructionRow = isa::Row;
using isa::no;
using isa::operandBytes;
inline constexpr std::size_t modeCount = isa::modeCount;

// The assembler's cycle columns are the table's.
static_assert(cpuCount == isa::modelCount && static_cast<int>(Cpu::m6800) == static_cast<int>(isa::Model::m6800) &&
              static_cast<int>(Cpu::m6801) == static_cast<int>(isa::Model::m6801) &&
              static_cast<int>(Cpu::m68hc11) == static_cast<int>(isa::Model::m68hc11));

constexpr bool byMnemonicThenMode(const InstructionRow& a, const InstructionRow& b) {
  return a.mnemonic < b.mnemonic || (a.mnemonic == b.mnemonic && a.mode < b.mode);
}

// The family's table, which runs in opcode order, sorted by name at compile
// time: an instruction's forms then sit together for the index to gather.
inline constexpr auto rowsByMnemonic = [] {
  std::array<InstructionRow, isa::kRows.size()> sorted{};
  std::copy(isa::kRows.begin(), isa::kRows.end(), sorted.begin());
  std::sort(sorted.begin(), sorted.end(), byMnemonicThenMode);
  return sorted;
}();

// Every row, in byte order of the mnemonics and by mode within one.
constexpr std::span<const InstructionRow> instructionRows() { return rowsByMnemonic; }

}  // namespace xasm
