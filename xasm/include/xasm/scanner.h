// Splits one source line into its label, mnemonic and operand fields.
//
//   label[:]  mnemonic  operand and comment
//
// The label starts in column 1 (a line starting with a blank has none), keeps
// at most 15 characters and its case; the mnemonic keeps at most 9 characters
// and is turned to lower case; the operand field is the rest of the line.
#pragma once

#include <string>
#include <string_view>

#include "xasm/diagnostics.h"

namespace xasm {

inline constexpr std::size_t maxLabelLength = 15;
inline constexpr std::size_t maxMnemonicLength = 9;

struct SourceLine {
  std::string_view text;  // the whole line, as listed
  std::string_view label;
  std::string mnemonic;
  std::string_view operand;
  bool isStatement = false;  // false for empty and comment lines
};

// Reports "Label too long" (warning) and "Mnemonic/Directive too long" (error).
SourceLine splitLine(std::string_view text, Diagnostics& diagnostics);

}  // namespace xasm
