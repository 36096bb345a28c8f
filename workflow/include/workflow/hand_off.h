// Lite mode: the environment writes the command list and a copy of its
// screen into KORVCHAN.DAT, saves its configuration and gives its process
// to korvchan, which runs the list and starts korvidan again with the same
// arguments; the restarted environment reads the screen back.
#pragma once

#include <string>

#include "workflow/hand_off_file.h"
#include "workflow/workflow_context.h"

namespace workflow {

// home + "\KORVCHAN.DAT".
std::string handOffFileName(const WorkflowContext& context);

// The hand-off as the screen stands now.
HandOff currentHandOff(const WorkflowContext& context, const CommandList& list, int pauseFlag);

// Writes the file, closes the port, saves the configuration, clears the
// screen and starts korvchan in this process's place. Returns only when
// korvchan could not be started (the user has been told; the port is open
// again and the screen is being redrawn).
void handOff(WorkflowContext& context, const CommandList& list, int pauseFlag);

// On a resumed start: the terminal cursor and, when the file holds a whole
// screen of this size, the characters of the terminal rows. A missing file
// (a resumed start after a fatal error) changes nothing.
void readBackHandOff(WorkflowContext& context);

}  // namespace workflow
