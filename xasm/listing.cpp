#include "xasm/listing.h"

#include <cstdio>
#include <string>

namespace xasm {

namespace {

constexpr std::size_t bytesPerListingLine = 6;

void appendFormatted(std::string& out, const char* format, auto... values) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, format, values...);
  out.append(buffer, static_cast<std::size_t>(n));
}

}  // namespace

void Listing::printLine(std::string_view source) {
  std::string line;
  line.reserve(48 + source.size());
  appendFormatted(line, "%04u ", static_cast<unsigned>(state_.globalLine));
  if (state_.listedCount > 0 || state_.showAddress) {
    appendFormatted(line, "%04x", static_cast<unsigned>(state_.lineAddress));
  } else {
    line += "    ";
  }
  for (std::size_t i = 0; i < bytesPerListingLine; ++i) {
    if (i < state_.listedCount)
      appendFormatted(line, " %02x", static_cast<unsigned>(state_.listedBytes[i]));
    else
      line += "   ";
  }
  line += "  ";
  if (state_.cycleCounting && state_.lineCycles != 0)
    appendFormatted(line, "[%3d ] ", state_.lineCycles);
  else
    line += "       ";
  line += source;
  for (std::size_t i = bytesPerListingLine; i < state_.listedCount; ++i) {
    if (i % bytesPerListingLine == 0) line += "\n         ";
    appendFormatted(line, " %02x", static_cast<unsigned>(state_.listedBytes[i]));
  }
  line += '\n';
  out_ << line;
}

void Listing::printPageHeader(int pageNumber) {
  std::string header = "\f";
  appendFormatted(header, "%-40s", state_.fileName.c_str());
  appendFormatted(header, "     page %3d\n", pageNumber);
  out_ << header;
}

void Listing::printCycleTotal() {
  if (state_.pass != 2 || state_.cycleTotal == 0) return;
  out_ << "  Cycles Counted:  " << state_.cycleTotal << "\n\n";
}

void Listing::printSymbolTable(const SymbolTable& symbols) {
  std::string line;
  for (const auto& [name, symbol] : symbols.symbols()) {
    line.clear();
    appendFormatted(line, "%-16s", name.c_str());
    appendFormatted(line, " %04x\n",
                    static_cast<unsigned>(static_cast<std::uint16_t>(symbol.value)));
    out_ << line;
  }
}

}  // namespace xasm
