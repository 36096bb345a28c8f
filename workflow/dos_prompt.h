// File > "DOS Prompt": the user's interactive command processor (the login
// shell on Linux) in place of the environment's screen, with the port
// closed; afterwards the drive and directory go back home.
#pragma once

#include <string_view>

#include "workflow/workflow_context.h"

namespace workflow {

// Printed above the shell's first prompt.
inline constexpr std::string_view kDosPromptReturnHint = "Type EXIT and press ENTER to return to KORVIDANE.";

void dosPrompt(WorkflowContext& context);

}  // namespace workflow
