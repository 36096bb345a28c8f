// The state of one run of the menu editor, shared by its pieces (layout,
// fields, checks, choices, commands, move): the mode it was opened in, the
// position shown, and the flags that live while one record is edited.
#pragma once

#include <string>

#include "menu_editor_mode.h"
#include "workflow/workflow_context.h"

namespace workflow {

struct MenuEditor {
  WorkflowContext& context;
  const EditorMode& mode;
  int position = 1;          // 1 to 18
  bool newRecord = false;    // set by NEW until the record is finished
  bool orderWarned = false;  // the missing-piece warning was given for this record
  int lastButton = 1;        // highlighted when the command column comes back

  int entry() const { return mode.entryOf(position); }
  std::string& field(int f) const { return context.strings().field(entry(), f); }
  std::string& fieldAt(int position_, int f) const {
    return context.strings().field(mode.entryOf(position_), f);
  }
};

}  // namespace workflow
