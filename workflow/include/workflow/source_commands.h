// File > "Create New Source File...": a name typed under the source
// directory becomes the current source file, created empty (an existing
// one only after YES to "Replace Existing"), and the editor opens it.
#pragma once

#include <string>
#include <string_view>

#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr int kNameLength = 12;
inline constexpr std::size_t kLongestStem = 8;
inline constexpr std::size_t kLongestExtension = 3;
inline constexpr std::string_view kDefaultSourceExtension = ".ASM";

// A name that stays inside the source directory: no drive, directory,
// wildcard or other character a DOS name cannot hold.
bool isPlainFileName(std::string_view name);

// A plain name that is also a DOS 8.3 name: no blank, one to eight
// characters before an optional "." and at most three after it.
bool isSourceFileName(std::string_view name);

// A name without a "." gets the source filter's extension (entry 38
// field 3, "*.ASM"), or ".ASM" when the filter names none.
std::string withDefaultExtension(std::string_view name, std::string_view sourceFilter);

void createNewSourceFile(WorkflowContext& context);

}  // namespace workflow
