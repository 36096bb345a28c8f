// File > "DOS Prompt": the user's interactive command processor (the login
// shell on Linux) in place of the environment's screen, with the port
// closed; afterwards the drive and directory go back home.
#pragma once

#include "workflow/hand_off_file.h"  // kDosPromptReturnHint, which korvchan prints too
#include "workflow/workflow_context.h"

namespace workflow {

void dosPrompt(WorkflowContext& context);

}  // namespace workflow
