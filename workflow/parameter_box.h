// The parameter box of the %P designator: a box under the Utilities title
// that names the program and lets the user type the parameter text.
#pragma once

#include <string>
#include <string_view>

#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr int kParameterWidth = 41;

// RUN PROGRAM + "." + EXTENSION centred in 41 characters.
std::string centredProgramName(std::string_view program, std::string_view extension);

// The text typed; empty after Escape (the parameter is then left out).
std::string parameterBox(WorkflowContext& context, int record);

}  // namespace workflow
