// The working copy (string-table entry 37): the selected profile prepared
// for one run of its assembler, and the assembler command built from it.
//
//   1     the profile's menu title (the status summary shows it)
//   2     the assembler path
//   3-9   the command pieces of order positions 1 to 7, each beginning with
//         its blank (the program itself in 3)
//   10    " 4": the piece at which the source names go
//   11    the profile's field 11 (redirection flag and extensions)
//
// COMMAND LINE ORDER letters: A the program (always piece 3), B the source
// names, C to F the listing, cycle-count, cross-reference and symbol-table
// switch pairs (the first word when the Opts toggle 48 to 51 is on, else the
// second), G the ADDITIONAL DATA with its designators expanded. Another
// letter, or a position beyond a short order, gives an empty piece.
#pragma once

#include <string>

#include "program/tables.h"
#include "workflow/workflow_context.h"

namespace workflow {

// Fills entry 37 from profile n. An empty order leaves pieces 3 to 10 as
// they were; an ADDITIONAL DATA that fails to expand stops the build there.
void buildWorkingCopy(WorkflowContext& context, int n);

// The switch word for a pair ("L NOL"): the first word when on, else the
// second; empty when that word is missing.
std::string switchWord(const std::string& pair, bool on);

// Assembler path, the pieces with the source names at the place field 10
// names, and " > " + list name when field 11 begins with "R".
std::string assembleCommandLine(const program::StringTable& strings);

}  // namespace workflow
