// Character classes shared by the scanner, the evaluator, the encoder and the
// directives. The end of the text is seen as '\0' (lines never hold a NUL).
#pragma once

namespace xasm {

constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

constexpr bool isFieldDelimiter(char c) { return isBlank(c) || c == ';' || c == '\0'; }

constexpr bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool isSymbolStart(char c) { return isLetter(c) || c == '_' || c == '.'; }

constexpr bool isSymbolContinuation(char c) { return isSymbolStart(c) || isDigit(c) || c == '$'; }

constexpr bool isExpressionEnd(char c) { return isBlank(c) || c == ',' || c == ';' || c == '\0'; }

// What may follow a lone `x` register name or an `opt` word for it to count
// as a whole word.
constexpr bool isWordEnd(char c) {
  return isFieldDelimiter(c) || c == ',' || c == '+' || c == '-' || c == ']' || c == '*';
}

constexpr bool isIndexRegister(char c) { return c == 'x' || c == 'X'; }

constexpr char toLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace xasm
