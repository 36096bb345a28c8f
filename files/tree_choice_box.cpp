/*
 * Passes a plain list of lines to ui::ChoiceBox and returns the button number left in `choice`.
 */
#include "tree_choice_box.h"

#include <algorithm>

#include "ui/dialogs.h"

namespace files {

int askChoice(ui::Toolkit& tk, int row, int col, ui::ChoiceBoxType type, std::vector<std::string> lines,
              std::string buttons, int choice) {
  ui::MessageLines message{};
  // Lines go in from slot 1 and slot 0 stays empty, so lines beyond message.size() - 1 are
  // dropped.
  const int count = std::min(static_cast<int>(lines.size()), static_cast<int>(message.size()) - 1);
  for (int k = 0; k < count; ++k)
    message[static_cast<std::size_t>(k + 1)] = std::move(lines[static_cast<std::size_t>(k)]);
  ui::ChoiceBox(tk, row, col, type, message, count, buttons, choice);
  return choice;
}

void tellError(ui::Toolkit& tk, std::vector<std::string> lines) {
  askChoice(tk, 0, 0, ui::ChoiceBoxType::ErrorNotice, std::move(lines), " <CONTINUE> ", 1);
}

}  // namespace files
