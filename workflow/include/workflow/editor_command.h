// The Edit menu: the outside editor (entry 41 field 2) opened on a text,
// source, list, output or capture file, in its own run mode (setting 198:
// 0 normal, 1 lite), and the choice of another editor.
//
//   1 Create/Edit Text File           the editor alone, or on `file`
//   2 View/Edit Current Source File   on all current source names
//   3 View/Edit Current List File     on the list name (working copy rebuilt)
//   4 View/Edit Current Output File   on the output name (working copy rebuilt)
//   5 View/Edit Current Capture File  on the capture file, in its directory
//   6 Select New Editor...            a file on a drive or a program on the
//                                     PATH, then the mode box
#pragma once

#include <string>
#include <string_view>

#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr int kSelectEditorItem = 6;

// Edit menu item 1 to 6; a non-empty `file` opens that file with item 1.
void editMenuAction(WorkflowContext& context, int item, std::string_view file = {});

// True when the editor program exists; otherwise asks the user to select
// one (or cancel).
bool editorCheck(WorkflowContext& context);

// NORMAL or LITE for the editor, into setting 198.
void editorModeBox(WorkflowContext& context);

}  // namespace workflow
