#include "xasm/instruction_rows.h"

#include <algorithm>
#include <array>

namespace xasm {

namespace {

constexpr bool byMnemonicThenMode(const InstructionRow& a, const InstructionRow& b) {
  return a.mnemonic < b.mnemonic || (a.mnemonic == b.mnemonic && a.mode < b.mode);
}

// The family's table, which runs in opcode order, sorted by name at compile
// time: an instruction's forms then sit together for the index to gather.
constexpr auto rows = [] {
  std::array<InstructionRow, isa::kRows.size()> sorted{};
  std::copy(isa::kRows.begin(), isa::kRows.end(), sorted.begin());
  std::sort(sorted.begin(), sorted.end(), byMnemonicThenMode);
  return sorted;
}();

constexpr std::size_t rowsOn(Cpu cpu) {
  return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [cpu](const auto& r) {
    return r.cycles[static_cast<std::size_t>(cpu)] != no;
  }));
}

constexpr bool withoutRepeats() {
  return std::adjacent_find(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
           return !byMnemonicThenMode(a, b);
         }) == rows.end();
}

static_assert(withoutRepeats(), "one row per (mnemonic, mode)");
static_assert(rowsOn(Cpu::m6800) == 208 && rowsOn(Cpu::m6801) == 227 && rowsOn(Cpu::m68hc11) == 316);

}  // namespace

std::span<const InstructionRow> instructionRows() { return rows; }

}  // namespace xasm
