// The choice box as the tree, path and help screens use it: message lines
// and a buttons string in, the chosen button (1 to 4) out. Type 2 is
// centred, type 7 centred in the error colours, type 5 draws only the
// buttons on row (row - 1) from column col + 2.
#pragma once

#include <string>
#include <vector>

#include "ui/toolkit.h"

namespace files {

int askChoice(ui::Toolkit& tk, int row, int col, int type, std::vector<std::string> lines,
              std::string buttons, int choice);

// A message in the error box with the one button " <CONTINUE> ".
void tellError(ui::Toolkit& tk, std::vector<std::string> lines);

}  // namespace files
