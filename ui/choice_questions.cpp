/*
 * Wraps ChoiceBox for callers that hold a plain list of lines: askChoice returns the answer, and
 * tellError shows an error notice with one button.
 */
#include <algorithm>

#include "ui/dialogs.h"

namespace ui {

int askChoice(Toolkit& tk, int row, int col, ChoiceBoxType type, std::vector<std::string> lines,
              std::string buttons, int choice) {
  MessageLines message{};
  // ChoiceBox reads its lines from index 1, so slot 0 stays empty and lines beyond the last slot
  // are dropped.
  const int count = std::min(static_cast<int>(lines.size()), static_cast<int>(message.size()) - 1);
  for (int k = 0; k < count; ++k)
    message[static_cast<std::size_t>(k + 1)] = std::move(lines[static_cast<std::size_t>(k)]);
  ChoiceBox(tk, row, col, type, message, count, buttons, choice);
  return choice;
}

void tellError(Toolkit& tk, std::vector<std::string> lines, int row, int col) {
  askChoice(tk, row, col, ChoiceBoxType::ErrorNotice, std::move(lines), " <CONTINUE> ", 1);
}

}  // namespace ui
