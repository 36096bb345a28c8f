/*
 * Builds each symbol's entry in one reused string, name and value first, then its reference lines
 * wrapped into columns, and streams the entry out whole.
 */
#include "cross_reference.h"

#include <string>

#include "text_format.h"

namespace xasm {

namespace {

constexpr std::size_t numbersOnFirstLine = 10;
constexpr std::size_t numbersPerContinuation = 11;
constexpr std::string_view continuationIndent = "\n                       ";  // 23 blanks

}  // namespace

void printCrossReference(const SymbolTable& symbols, std::span<const Symbol* const> sorted, std::ostream& out) {
  std::string entry;
  for (const Symbol* symbol : sorted) {
    entry.clear();
    appendNameAndValue(entry, symbols.name(*symbol), static_cast<std::uint16_t>(symbol->value));
    entry += " *";
    const std::vector<std::uint32_t> references = symbols.references(*symbol);
    for (std::size_t i = 0; i < references.size(); ++i) {
      // With 25 references the breaks come before indexes 10 and 21, giving lines of 10, 11 and 4
      // numbers.
      if (i >= numbersOnFirstLine && (i - numbersOnFirstLine) % numbersPerContinuation == 0) {
        entry += continuationIndent;
      }
      appendZeroPadded(entry, references[i], 4);
      entry += ' ';
    }
    entry += '\n';
    out << entry;
  }
}

}  // namespace xasm
