// The file or path choice of the menu editor (SLCT, F2, F3, and after a
// failed check): the program file through the file selector, split into
// the record's program path and name, or the source or initial path
// through the path selector.
#pragma once

#include "menu_editor_state.h"

namespace workflow {

enum class ChoiceForm {
  Ask,          // SLCT: a choice box asks FILE, PATH or CANCEL
  ProgramFile,  // F2
  Path,         // F3
};

// Ends with the record shown again.
void fileOrPathChoice(MenuEditor& editor, ChoiceForm form);

// A chosen program file put into the record's fields.
void takeProgramFile(MenuEditor& editor, std::string_view path);

}  // namespace workflow
