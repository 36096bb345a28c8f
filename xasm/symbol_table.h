// The case-sensitive symbol table. Pass 1 defines the symbols; pass 2 checks
// each definition against the stored value and appends every use to the
// symbol's reference list, whose first entry is the line that defined it.
//
// An ordered map keeps lookups logarithmic and gives the byte-order walk of
// the printouts, however the labels were ordered in the source; reference
// lists are vectors, so appending a use costs the same for the thousandth
// reference as for the first.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "xasm/diagnostics.h"

namespace xasm {

struct Symbol {
  std::int16_t value = 0;
  std::vector<std::uint32_t> references;  // global line numbers
};

class SymbolTable {
 public:
  using Map = std::map<std::string, Symbol, std::less<>>;

  Symbol* find(std::string_view name);

  // Defines `name` with `value` on the current line. Reports "Illegal Symbol
  // Name", "Symbol Redefined" (pass 1) or "Phasing Error" (pass 2, value
  // changed); answers whether the symbol now holds `value`.
  bool define(std::string_view name, std::int16_t value, const AssemblyState& state,
              Diagnostics& diagnostics);

  // In byte order of the names.
  const Map& symbols() const { return symbols_; }

 private:
  Map symbols_;
};

}  // namespace xasm
