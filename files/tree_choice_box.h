// The choice box as the tree, path and help screens use it: message lines
// and a buttons string in, the chosen button (1 to 4) out.
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs.h"
#include "ui/toolkit.h"

namespace files {

int askChoice(ui::Toolkit& tk, int row, int col, ui::ChoiceBoxType type, std::vector<std::string> lines,
              std::string buttons, int choice);

// A message in the error box with the one button " <CONTINUE> ".
void tellError(ui::Toolkit& tk, std::vector<std::string> lines);

}  // namespace files
