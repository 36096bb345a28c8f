/*
 * Cuts a source line into label, mnemonic and operand field, moving one position from left to
 * right. Only the mnemonic is copied, in lower case; the label is a view, so the text must outlive
 * the result.
 */
#include "xasm/scanner.h"

#include "char_classes.h"
#include "messages.h"

namespace xasm {

namespace {

// Reads as NUL past the end, which isFieldDelimiter must accept or skipToDelimiter would not stop.
char at(std::string_view text, std::size_t pos) { return pos < text.size() ? text[pos] : '\0'; }

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  return pos;
}

std::size_t skipToDelimiter(std::string_view text, std::size_t pos) {
  while (!isFieldDelimiter(at(text, pos))) ++pos;
  return pos;
}

}  // namespace

SourceLine splitLine(std::string_view text, Diagnostics& diagnostics) {
  SourceLine line;
  line.text = text;
  if (text.empty() || text[0] == '*' || text[0] == ';') return line;
  line.isStatement = true;

  std::size_t pos = 0;
  while (pos < maxLabelLength && !isFieldDelimiter(at(text, pos))) ++pos;
  line.label = text.substr(0, pos);
  // A colon right after a label of full length is stepped over and draws no warning; a shorter
  // label takes its colon along and loses it below.
  if (pos == maxLabelLength && at(text, pos) == ':') ++pos;
  if (!isFieldDelimiter(at(text, pos))) {
    pos = skipToDelimiter(text, pos);
    diagnostics.warning(msg::labelTooLong);
  }
  if (!line.label.empty() && line.label.back() == ':') line.label.remove_suffix(1);

  pos = skipBlanks(text, pos);
  while (line.mnemonic.size() < maxMnemonicLength && !isFieldDelimiter(at(text, pos))) {
    line.mnemonic += toLower(text[pos++]);
  }
  if (!isFieldDelimiter(at(text, pos))) {
    pos = skipToDelimiter(text, pos);
    diagnostics.error(msg::mnemonicTooLong);
  }

  pos = skipBlanks(text, pos);
  line.operand = text.substr(pos);
  return line;
}

}  // namespace xasm
