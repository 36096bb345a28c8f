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

// What the status line says after the assembler's exit status reported
// errors (the status counts them; 255 is a fatal stop): the count and the
// list file, where the messages are.
std::string assemblyErrorMessage(int status, std::string_view listPath);

// In normal mode the list stays on the screen until a key when it is shown,
// and an assembly whose exit status reports errors is told on the status
// line and not uploaded, so the board is not left waiting in its loader.
void assembleCurrentSourceFiles(WorkflowContext& context);

}  // namespace workflow
