#include "xasm/symbol_table.h"

#include "xasm/char_classes.h"
#include "xasm/messages.h"

namespace xasm {

Symbol* SymbolTable::find(std::string_view name) {
  const auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

bool SymbolTable::define(std::string_view name, std::int16_t value, const AssemblyState& state,
                         Diagnostics& diagnostics) {
  if (name.empty() || !isSymbolStart(name.front())) {
    diagnostics.error(msg::illegalSymbol);
    return false;
  }
  if (Symbol* existing = find(name)) {
    if (state.pass == 1) {
      diagnostics.error(msg::symbolRedefined);
      return false;
    }
    if (existing->value != value) {
      diagnostics.error(msg::phasingError);
      return false;
    }
    return true;
  }
  Symbol& symbol = symbols_[std::string(name)];
  symbol.value = value;
  symbol.references.push_back(state.globalLine);
  return true;
}

}  // namespace xasm
