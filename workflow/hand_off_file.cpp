/*
 * Turns a HandOff into the hand-off file's text and back. Writer and reader walk the same sequence
 * of values, so a change of order in one needs the same change in the other. No length is stored
 * for the screen text; the reader derives it from the row count.
 */
#include "workflow/hand_off_file.h"

#include <algorithm>

#include "workflow/stored_text.h"

namespace workflow {

namespace {
constexpr std::size_t kRowWidth = 14;  // line 9: the row fills 14 columns
// The pointers lead into the caller's list and are good only while it lives.
std::array<const std::string*, 6> texts(const CommandList& list) {
  return {&list.driveCommand, &list.directoryCommand, &list.command,
          &list.driveBack,    &list.directoryBack,    &list.fileToShow};
}
}  // namespace

std::size_t screenCharacters(int rows) {
  switch (rows) {
    case 25:
      return 2000;
    case 43:
      return 3440;
    case 50:
      return 4000;
    default:
      return 0;
  }
}

std::string handOffFileText(const HandOff& handOff) {
  std::string text;
  for (const std::string* line : texts(handOff.commands)) text += *line + std::string(kLineEnd);
  text += numberText(handOff.pauseFlag) + std::string(kLineEnd);
  text += numberText(handOff.screenRows) + std::string(kLineEnd);
  std::string row = numberText(handOff.cursorRow);
  // The max stops resize from cutting a longer number. Row 5 is " 5 " plus 11 blanks.
  row.resize(std::max<std::size_t>(row.size(), kRowWidth), ' ');
  text += row + numberText(handOff.cursorCol) + std::string(kLineEnd);
  text += handOff.screenText + std::string(kLineEnd);
  return text;
}

HandOff parseHandOffFile(std::string_view text) {
  HandOff handOff;
  StoredTextReader reader(text);
  CommandList& list = handOff.commands;
  for (std::string* line : {&list.driveCommand, &list.directoryCommand, &list.command, &list.driveBack,
                            &list.directoryBack, &list.fileToShow})
    reader.line(*line);
  reader.number(handOff.pauseFlag);
  reader.number(handOff.screenRows);
  reader.number(handOff.cursorRow);
  reader.number(handOff.cursorCol);
  // Needs screenRows read first: 43 takes 3440 characters, an unlisted count takes none.
  handOff.screenText = reader.characters(screenCharacters(handOff.screenRows));
  return handOff;
}

}  // namespace workflow
