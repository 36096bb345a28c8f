// Errors, warnings and notes go to the listing stream with the file name and
// line number of the line being assembled; a fatal message ends the run.
//
// Warnings are printed and counted always in pass 1 but in pass 2 only while
// the listing is on, so an unlisted pass 2 does not repeat them. Notes appear
// only in a listed pass 2.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "xasm/assembly_state.h"

namespace xasm {

// Thrown to end the run; the driver prints the message and a line end and
// exits with status 255.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fatal(std::string_view message);

class Diagnostics {
 public:
  Diagnostics(AssemblyState& state, std::ostream& out) : state_(state), out_(out) {}

  void error(std::string_view message);
  void warning(std::string_view message);
  void note(std::string_view message);

 private:
  void printPrefix();

  AssemblyState& state_;
  std::ostream& out_;
};

}  // namespace xasm
