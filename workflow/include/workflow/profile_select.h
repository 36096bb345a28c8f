// Choosing the CPU/MCU profile: the selection mark of the CPU/MCU menu,
// the swap of working contexts through the profile files, and the CPU/MCU
// menu's action.
//
// Profile n fills CPU/MCU item n + 2; its state is setting 66 + n (2 for the
// selected profile, -2 for the others) and setting 200 holds 18 + n.
#pragma once

#include "workflow/workflow_context.h"

namespace workflow {

// Moves the selection mark to profile n, in the settings and in the live
// states of the CPU/MCU menu, and sets setting 200.
void markSelected(WorkflowContext& context, int n);

// Saves the present context into the selected profile's file, marks n,
// builds its working copy, gives a profile without a file its SOURCE FILE
// PATH, and loads its file.
void selectProfile(WorkflowContext& context, int n);

// CPU/MCU menu item: 1 the profile editor, 3 to 20 a profile, which also
// applies its colours, menu-bar lock and status line. A running capture
// ends first.
void cpuMcuMenuAction(WorkflowContext& context, int item);

}  // namespace workflow
