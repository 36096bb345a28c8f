/*
 * Lays out the listing in fixed columns and writes it to out_. The line number, address, bytes and
 * cycles come from the shared state_, which must describe the current line before printLine is
 * called; the source text is passed in.
 */
#include "xasm/listing.h"

#include "text_format.h"

namespace xasm {

namespace {

constexpr std::size_t bytesPerListingLine = 6;
constexpr std::size_t pageHeaderNameColumns = 40;

}  // namespace

void Listing::printLine(std::string_view source) {
  // The string is a member, so its capacity is reused from line to line.
  std::string& line = line_;
  line.clear();
  appendZeroPadded(line, state_.globalLine, 4);
  line += ' ';
  if (state_.listedCount > 0 || state_.showAddress) {
    appendHex4(line, state_.lineAddress);
  } else {
    line += "    ";
  }
  // Unused byte columns are filled with blanks to keep the source text aligned.
  for (std::size_t i = 0; i < bytesPerListingLine; ++i) {
    if (i < state_.listedCount) {
      line += ' ';
      appendHex2(line, state_.listedBytes[i]);
    } else {
      line += "   ";
    }
  }
  line += "  ";
  if (state_.cycleCounting && state_.lineCycles != 0) {
    line += '[';
    appendRightAligned(line, state_.lineCycles, 3);
    line += " ] ";
  } else {
    line += "       ";
  }
  line += source;
  // Bytes beyond the sixth go on further rows under the first byte column: with 8 bytes, the last
  // two follow nine blanks, the width of number, blank and address.
  for (std::size_t i = bytesPerListingLine; i < state_.listedCount; ++i) {
    if (i % bytesPerListingLine == 0) line += "\n         ";
    line += ' ';
    appendHex2(line, state_.listedBytes[i]);
  }
  line += '\n';
  out_ << line;
}

void Listing::printPageHeader(int pageNumber) {
  std::string header = "\f";
  appendLeftAligned(header, state_.fileName, pageHeaderNameColumns);
  header += "     page ";
  appendRightAligned(header, pageNumber, 3);
  header += '\n';
  out_ << header;
}

void Listing::printCycleTotal() {
  if (state_.pass != 2 || state_.cycleTotal == 0) return;
  out_ << "  Cycles Counted:  " << state_.cycleTotal << "\n\n";
}

void Listing::printSymbolTable(const SymbolTable& symbols, std::span<const Symbol* const> sorted) {
  std::string text;
  for (const Symbol* symbol : sorted) {
    appendNameAndValue(text, symbols.name(*symbol), static_cast<std::uint16_t>(symbol->value));
    text += '\n';
  }
  out_ << text;
}

}  // namespace xasm
