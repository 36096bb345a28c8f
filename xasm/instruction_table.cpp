#include "xasm/instruction_table.h"

#include "xasm/name_index.h"

namespace xasm {

namespace {

// Instructions first, then directives, numbered in that order.
NameIndex buildIndex() {
  NameIndex index;
  int number = 0;
  for (const Mnemonic& m : instructionTable) index.add(m.name, number++);
  for (const Mnemonic& m : directiveTable) index.add(m.name, number++);
  return index;
}

}  // namespace

const Mnemonic* findMnemonic(std::string_view name) {
  static const NameIndex index = buildIndex();
  const int number = index.find(name);
  if (number == NameIndex::notFound) return nullptr;
  const auto i = static_cast<std::size_t>(number);
  return i < instructionTable.size() ? &instructionTable[i]
                                     : &directiveTable[i - instructionTable.size()];
}

}  // namespace xasm
