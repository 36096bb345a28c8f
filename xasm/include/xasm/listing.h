// The listing on standard output: one listing line per source line, page
// headers, the cycle total and the symbol table.
//
//   0012 0100 86 41              [  2 ] start   ldaa  #'A    load
//   line addr up to six bytes    cycles source line as read
//
// Bytes beyond the sixth follow on continuation lines of six, indented by
// nine blanks.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "xasm/assembly_state.h"
#include "xasm/symbol_table.h"

namespace xasm {

class Listing {
 public:
  Listing(const AssemblyState& state, std::ostream& out) : state_(state), out_(out) {}

  void printLine(std::string_view source);
  void printPageHeader(int pageNumber);
  // Pass 2 only, and only when the total is not 0.
  void printCycleTotal();
  // The symbols in the order given (SymbolTable::sorted).
  void printSymbolTable(const SymbolTable& symbols, std::span<const Symbol* const> sorted);

 private:
  const AssemblyState& state_;
  std::ostream& out_;
  std::string line_;  // reused, so a listed line allocates nothing
};

}  // namespace xasm
