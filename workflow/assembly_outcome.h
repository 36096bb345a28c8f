// What the user is told after the assembler ran: its exit status, and what
// the run left in the source directory (the object file, the counts at the
// end of the list file).
//
// The assemblers built here (xasm, xasm01, xasm11) return their error count
// as the exit status and end the listing with "Number of errors N" and
// "Number of warnings N". Any other assembler's status means only what that
// program says it means, so it is reported as a status, not as errors.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace workflow {

struct AssemblyOutcome {
  int status = 0;
  bool ownAssembler = false;    // the status is the error count
  std::optional<int> warnings;  // from the list file, when it has the count
  std::string objectName;       // "PROG.S19"; empty when the profile names no object extension
  bool objectWritten = false;
};

// True for XASM.EXE, xasm11, C:\BIN\XASM01.EXE: the program's stem is one of ours.
bool isOwnAssembler(std::string_view program);

// The number after the last "Number of warnings" line of a listing, in
// either case (the list may have been turned to upper case).
std::optional<int> listedWarningCount(std::string_view listText);

// After a status that is not 0: the errors (or the status) and where to
// look; `listPath` is empty when there is no list file to look at.
std::string assemblyFailureMessage(const AssemblyOutcome& outcome, std::string_view listPath);

// After status 0: the counts and the object file, for the status line.
std::string assemblySuccessMessage(const AssemblyOutcome& outcome);

}  // namespace workflow
