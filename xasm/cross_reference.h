// The cross reference: every symbol with its value, the line that defined it
// and the lines that used it in pass 2, in byte order of the names.
//
//   name             value * 0003 0010 ...   (ten numbers on the first line)
//                          0042 ...          (eleven on each further line)
#pragma once

#include <ostream>
#include <span>

#include "xasm/symbol_table.h"

namespace xasm {

// The symbols in the order given (SymbolTable::sorted).
void printCrossReference(const SymbolTable& symbols, std::span<const Symbol* const> sorted, std::ostream& out);

}  // namespace xasm
