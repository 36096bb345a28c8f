#include "xasm/cross_reference.h"

#include <cstdio>
#include <string>

namespace xasm {

namespace {

constexpr std::size_t numbersOnFirstLine = 10;
constexpr std::size_t numbersPerContinuation = 11;
constexpr std::string_view continuationIndent = "\n                       ";  // 23 blanks

}  // namespace

void printCrossReference(const SymbolTable& symbols, std::ostream& out) {
  std::string entry;
  char buffer[48];
  for (const auto& [name, symbol] : symbols.symbols()) {
    entry.clear();
    std::snprintf(buffer, sizeof buffer, "%-16s", name.c_str());
    entry += buffer;
    std::snprintf(buffer, sizeof buffer, " %04x *",
                  static_cast<unsigned>(static_cast<std::uint16_t>(symbol.value)));
    entry += buffer;
    for (std::size_t i = 0; i < symbol.references.size(); ++i) {
      if (i >= numbersOnFirstLine && (i - numbersOnFirstLine) % numbersPerContinuation == 0) {
        entry += continuationIndent;
      }
      std::snprintf(buffer, sizeof buffer, "%04u ", static_cast<unsigned>(symbol.references[i]));
      entry += buffer;
    }
    entry += '\n';
    out << entry;
  }
}

}  // namespace xasm
