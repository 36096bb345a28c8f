// The cross reference: every symbol with its value, the line that defined it
// and the lines that used it in pass 2, in byte order of the names.
//
//   name             value * 0003 0010 ...   (ten numbers on the first line)
//                          0042 ...          (eleven on each further line)
#pragma once

#include <ostream>

#include "xasm/symbol_table.h"

namespace xasm {

void printCrossReference(const SymbolTable& symbols, std::ostream& out);

}  // namespace xasm
