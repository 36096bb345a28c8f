// File > "Create New Source File...": a name typed under the source
// directory becomes the current source file, created empty (an existing
// one only after YES to "Replace Existing"), and the editor opens it.
#pragma once

#include <string>
#include <string_view>

#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr int kNameLength = 12;

// A name that stays inside the source directory: no drive, directory,
// wildcard or other character a DOS name cannot hold.
bool isPlainFileName(std::string_view name);

void createNewSourceFile(WorkflowContext& context);

}  // namespace workflow
