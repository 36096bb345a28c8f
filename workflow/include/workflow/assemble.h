// File > "Assemble Current Source File(s)": the selected profile's
// assembler on the current source files, in the source directory, then the
// list file converted or shown and, when Opts says so, the output uploaded.
#pragma once

#include <string>
#include <string_view>

#include "workflow/hand_off_file.h"
#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr std::string_view kAssemblePausePrompt = "Press any key to return to terminal";
inline constexpr std::string_view kTemporaryListName = "temp.lst";

// The list name with its last character replaced by "L" (TEST.LST -> TEST.LSL).
std::string listCopyName(std::string_view listName);

// The commands of one assembly, once the sources are known: drive (when the
// source directory lies on another drive), directory, assembler, the drive
// back (with the drive), home again, and the list file to show.
CommandList assembleCommands(WorkflowContext& context);

// With setting 52 the list file becomes upper case and its copy (listCopyName)
// keeps the assembler's text; with setting 53 the list is TYPEd on the lent
// terminal. Nothing when the list file is missing. True when the list was shown.
bool postProcessListFile(WorkflowContext& context);

// What the status line says after one of our assemblers reported errors
// (the status counts them; 255 is a fatal stop): the count and the list
// file, where the messages are (assembly_outcome.h has the general form).
std::string assemblyErrorMessage(int status, std::string_view listPath);

// In normal mode the list stays on the screen until a key when it is shown.
// An assembly whose exit status is not 0 is told on the status line (as
// errors for our assemblers, as a status for any other) and not uploaded,
// so the board is not left waiting in its loader; a good one shows its
// counts and the object file on the status line for a few seconds (for a
// second when the list, which ends with the counts, was just shown). %LM and
// %NM in the profile decide the mode of this run.
void assembleCurrentSourceFiles(WorkflowContext& context);

}  // namespace workflow
