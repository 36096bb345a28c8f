/*
 * Prints messages to the output stream and counts the errors and warnings it prints; a fatal
 * message is thrown instead, for the catcher to print.
 */
#include "xasm/diagnostics.h"

namespace xasm {

void fatal(std::string_view message) { throw FatalError(std::string(message)); }

void Diagnostics::printPrefix() {
  out_ << "  " << state_.fileName << ',' << state_.lineInFile << ":  ";
}

void Diagnostics::error(std::string_view message) {
  printPrefix();
  out_ << "Error -> " << message << '\n';
  ++state_.errorCount;
}

void Diagnostics::warning(std::string_view message) {
  // A pass 2 warning dropped for lack of a listing is not counted either.
  if (state_.pass == 2 && !state_.listing) return;
  printPrefix();
  out_ << "Warning --- " << message << '\n';
  ++state_.warningCount;
}

void Diagnostics::note(std::string_view message) {
  if (state_.pass != 2 || !state_.listing) return;
  out_ << "  NOTE (line " << state_.globalLine << "):  " << message << '\n';
}

}  // namespace xasm
