#include "xasm/instruction_table.h"

#include <utility>

namespace xasm {
namespace {

constexpr bool has(Cpu cpu, const InstructionRow& row) { return row.cycles[static_cast<std::size_t>(cpu)] != no; }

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

// One list per cycle column, so a new CPU needs no change here.
constexpr auto instructionLists = []<std::size_t... i>(std::index_sequence<i...>) {
  return std::array<std::span<const Instruction>, cpuCount>{instructionsOf<static_cast<Cpu>(i)>...};
}(std::make_index_sequence<cpuCount>{});

static_assert(std::adjacent_find(rowsByMnemonic.begin(), rowsByMnemonic.end(),
                                 [](const auto& a, const auto& b) { return !byMnemonicThenMode(a, b); }) ==
                  rowsByMnemonic.end(),
              "one row per (mnemonic, mode)");
static_assert(rowCount(Cpu::m6800) == 208 && rowCount(Cpu::m6801) == 227 && rowCount(Cpu::m68hc11) == 316);
static_assert(instructionCount(Cpu::m6800) == 113 && instructionCount(Cpu::m6801) == 124 &&
              instructionCount(Cpu::m68hc11) == 145);

}  // namespace

InstructionSet::InstructionSet(Cpu cpu) : cpu_(cpu), instructions_(instructionLists[static_cast<std::size_t>(cpu)]) {
  for (std::size_t i = 0; i < instructions_.size(); ++i)
    instructionIndex_.add(instructions_[i].name, static_cast<int>(i));
}

const InstructionSet& InstructionSet::of(Cpu cpu) {
  static const auto sets = []<std::size_t... i>(std::index_sequence<i...>) {
    return std::array<InstructionSet, cpuCount>{InstructionSet(static_cast<Cpu>(i))...};
  }
  (std::make_index_sequence<cpuCount>{});
  return sets[static_cast<std::size_t>(cpu)];
}

const Instruction* InstructionSet::findInstruction(std::string_view name) const {
  const int i = instructionIndex_.find(name);
  return i == NameIndex::notFound ? nullptr : &instructions_[static_cast<std::size_t>(i)];
}

const Directive* InstructionSet::findDirective(std::string_view name) {
  static const NameIndex index = [] {
    NameIndex built;
    for (std::size_t i = 0; i < directiveTable.size(); ++i) built.add(directiveTable[i].name, static_cast<int>(i));
    return built;
  }();
  const int i = index.find(name);
  return i == NameIndex::notFound ? nullptr : &directiveTable[static_cast<std::size_t>(i)];
}

}  // namespace xasm
