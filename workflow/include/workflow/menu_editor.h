// The menu editor: one full-screen record editor for the CPU/MCU menu (the
// profiles) and the Utilities menu (the selected profile's utilities).
//
// It shows one record at a time, its 18 positions being the slots of the
// menu, with a column of commands to browse (NEXT, PREV), edit (EDIT, NEW,
// DEL), reorder (MOVE), choose a program file or path (SLCT), save the
// configuration (SAVE), read the help (HELP) and leave (EXIT). A record is
// checked before it is left: its directories and its program must exist
// and a utility's parameters must be valid. The command line a record
// gives is previewed under the boxes.
//
// Changes go into the string table at once; nothing is written to
// KORVIDAN.CNF until SAVE or another save of the configuration. Profile
// files change on MOVE and whenever a profile is selected here. The caller
// saves the screen before and restores it after.
#pragma once

#include "workflow/workflow_context.h"

namespace workflow {

// CPU/MCU > "Edit CPU/MCU...": starts at the selected profile.
void editCpuMcuMenu(WorkflowContext& context);

// Utilities > "Edit Utilities...": starts at position 1.
void editUtilitiesMenu(WorkflowContext& context);

}  // namespace workflow
