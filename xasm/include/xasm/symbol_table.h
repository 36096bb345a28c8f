// The case-sensitive symbol table. Pass 1 defines the symbols; pass 2 checks
// each definition against the stored value and appends every use to the
// symbol's reference list, whose first entry is the line that defined it.
//
// An open-addressing hash table over flat arrays: a lookup hashes the name
// once and compares it with the one or two candidates whose stored hash
// matches, however long the prefixes the program's labels share (generated
// sources name thousands of labels L1000000a, L1000001a, ...). The names
// live in one character pool and the reference lists are chains in one
// array, appended at their tail, so a program of 100,000 labels makes a few
// large allocations, not 200,000 small ones. The printouts sort the names
// once, at the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xasm/diagnostics.h"

namespace xasm {

struct Symbol {
  std::int16_t value = 0;
  std::uint32_t nameOffset = 0;  // in the table's name pool
  std::uint32_t nameLength = 0;
  std::uint32_t firstReference = 0;  // in the table's reference chains
  std::uint32_t lastReference = 0;
};

class SymbolTable {
 public:
  Symbol* find(std::string_view name);

  // Defines `name` with `value` on the current line. Reports "Illegal Symbol
  // Name", "Symbol Redefined" (pass 1) or "Phasing Error" (pass 2, value
  // changed); answers whether the symbol now holds `value`.
  bool define(std::string_view name, std::int16_t value, const AssemblyState& state,
              Diagnostics& diagnostics);

  // Appends a use on global line `line` to the symbol's reference list.
  void addReference(Symbol& symbol, std::uint32_t line);

  std::string_view name(const Symbol& symbol) const {
    return std::string_view(names_).substr(symbol.nameOffset, symbol.nameLength);
  }
  // The global line numbers of the definition, then of every use.
  std::vector<std::uint32_t> references(const Symbol& symbol) const;

  // Every symbol in byte order of the names (upper case before lower case).
  std::vector<const Symbol*> sorted() const;

 private:
  static constexpr std::uint32_t noSymbol = 0xFFFFFFFF;
  static constexpr std::uint32_t endOfChain = 0;  // entry 0 is never a reference

  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t symbol = noSymbol;
  };
  struct Reference {
    std::uint32_t line;
    std::uint32_t next;
  };

  static std::uint32_t hashOf(std::string_view name);
  std::size_t homeSlot(std::uint32_t hash) const;
  // The slot holding `name`, or the empty slot where it would go.
  std::size_t slotOf(std::string_view name, std::uint32_t hash) const;
  void grow();

  std::vector<Slot> slots_ = std::vector<Slot>(1024);
  std::vector<Symbol> symbols_;
  std::string names_;
  std::vector<Reference> references_ = std::vector<Reference>(1);
};

}  // namespace xasm
