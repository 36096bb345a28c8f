// MOVE: one record taken from its position and put at another, the records
// between closing up behind it. For profiles the profile files move with
// their records (through KORVIDAN.U99 while the others shift), and the
// moved profile becomes the selected one.
#pragma once

#include <string>

#include "menu_editor_state.h"

namespace workflow {

inline constexpr std::string_view kMoveListTitle = " PSN  TITLE                     PROGRAM         ";

// The two lists (which record, where to), then the move; Esc in either
// list leaves everything as it was. The position shown becomes the
// destination.
void moveRecord(MenuEditor& editor);

// A line of the lists: "05   " + the title in 24 columns + "  " + the
// program (a utility's with its extension).
std::string moveListItem(const MenuEditor& editor, int position);

// The records of positions a and b and those between shifted, a's record
// put at b; profiles move their files alike. Answers nothing; a == b
// changes nothing.
void shiftRecords(MenuEditor& editor, int a, int b);

}  // namespace workflow
