#include "xasm/instruction_table.h"

#include <utility>

#include "xasm/name_index.h"

namespace xasm {
namespace {

constexpr bool has(Cpu cpu, const InstructionRow& row) {
  return row.cycles[static_cast<std::size_t>(cpu)] != no;
}

// The mnemonics the CPU has; the rows are sorted by mnemonic, so a new name
// starts a new one.
constexpr std::size_t instructionCount(Cpu cpu) {
  std::size_t count = 0;
  std::string_view last;
  for (const InstructionRow& row : rowsByMnemonic) {
    if (!has(cpu, row) || row.mnemonic == last) continue;
    last = row.mnemonic;
    ++count;
  }
  return count;
}

constexpr std::size_t rowCount(Cpu cpu) {
  std::size_t count = 0;
  for (const InstructionRow& row : rowsByMnemonic) count += has(cpu, row) ? 1 : 0;
  return count;
}

template <Cpu C>
constexpr auto gatherInstructions() {
  std::array<Instruction, instructionCount(C)> list{};
  std::size_t next = 0;
  for (const InstructionRow& row : rowsByMnemonic) {
    if (!has(C, row)) continue;
    if (next == 0 || list[next - 1].name != row.mnemonic) list[next++].name = row.mnemonic;
    list[next - 1].forms[static_cast<std::size_t>(row.mode)] = &row;
  }
  return list;
}

template <Cpu C>
constexpr auto instructionsOf = gatherInstructions<C>();

template <Cpu C>
constexpr NameIndex instructionIndexOf{instructionsOf<C>};

constexpr NameIndex directiveIndex{directiveTable};

template <Cpu C>
const Instruction* findInstructionOf(std::string_view name) {
  return instructionIndexOf<C>.find(name);
}

// Every instruction is found by its own name, and no directive is hidden
// behind an instruction of the same name (the encoder tries those first).
template <Cpu C>
constexpr bool indexFindsEveryName() {
  for (const Instruction& instruction : instructionsOf<C>) {
    if (instructionIndexOf<C>.find(instruction.name) != &instruction) return false;
  }
  for (const Directive& directive : directiveTable) {
    if (instructionIndexOf<C>.find(directive.name) != nullptr ||
        directiveIndex.find(directive.name) != &directive)
      return false;
  }
  return true;
}

static_assert(std::adjacent_find(rowsByMnemonic.begin(), rowsByMnemonic.end(),
                                 [](const auto& a, const auto& b) { return !byMnemonicThenMode(a, b); }) ==
                  rowsByMnemonic.end(),
              "one row per (mnemonic, mode)");
static_assert(rowCount(Cpu::m6800) == 208 && rowCount(Cpu::m6801) == 227 && rowCount(Cpu::m68hc11) == 316);
static_assert(instructionCount(Cpu::m6800) == 113 && instructionCount(Cpu::m6801) == 124 &&
              instructionCount(Cpu::m68hc11) == 145);

}  // namespace

// One set per cycle column, so a new CPU needs no change here.
constexpr std::array<InstructionSet, cpuCount> InstructionSet::sets_ =
    []<std::size_t... i>(std::index_sequence<i...>) {
  static_assert((indexFindsEveryName<static_cast<Cpu>(i)>() && ...), "each index finds its own names only");
  return std::array<InstructionSet, cpuCount>{InstructionSet(
      static_cast<Cpu>(i), instructionsOf<static_cast<Cpu>(i)>, &findInstructionOf<static_cast<Cpu>(i)>)...};
}
(std::make_index_sequence<cpuCount>{});

const InstructionSet& InstructionSet::of(Cpu cpu) { return sets_[static_cast<std::size_t>(cpu)]; }

const Instruction* InstructionSet::findInstruction(std::string_view name) const { return find_(name); }

const Directive* InstructionSet::findDirective(std::string_view name) { return directiveIndex.find(name); }

}  // namespace xasm
