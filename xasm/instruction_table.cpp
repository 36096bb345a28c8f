#include "xasm/instruction_table.h"

namespace xasm {

namespace {

template <std::size_t N>
const Mnemonic* search(const std::array<Mnemonic, N>& table, std::string_view name) {
  const auto it =
      std::lower_bound(table.begin(), table.end(), name,
                       [](const Mnemonic& m, std::string_view n) { return m.name < n; });
  return it != table.end() && it->name == name ? &*it : nullptr;
}

}  // namespace

const Mnemonic* findMnemonic(std::string_view name) {
  if (const Mnemonic* m = search(instructionTable, name)) return m;
  return search(directiveTable, name);
}

}  // namespace xasm
