/*
 * Narrows the shared instruction rows to one CPU's instructions and indexes them by name. Lookups
 * go from name to array position to a pointer, with nullptr for an unknown name.
 */
#include "xasm/instruction_table.h"

#include <utility>

namespace xasm {

InstructionSet::InstructionSet(Cpu cpu) : cpu_(cpu) {
  for (const InstructionRow& row : instructionRows()) {
    // A mnemonic whose rows all have zero cycles here gets no entry, so looking it up fails.
    if (cycles(row) == no) continue;
    // The rows are sorted by mnemonic, so a new name starts a new entry.
    if (instructions_.empty() || instructions_.back().name != row.mnemonic)
      instructions_.push_back({row.mnemonic, {}});
    // Only the row's address is kept, so the row table must outlive the set.
    instructions_.back().forms[static_cast<std::size_t>(row.mode)] = &row;
  }
  for (std::size_t i = 0; i < instructions_.size(); ++i)
    instructionIndex_.add(instructions_[i].name, static_cast<int>(i));
}

const InstructionSet& InstructionSet::of(Cpu cpu) {
  // One set per cycle column, so a new CPU needs no change here.
  static const auto sets = []<std::size_t... i>(std::index_sequence<i...>) {
    // The first call builds the sets for all CPUs; element i belongs to the Cpu with value i,
    // which the indexing below relies on.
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
