// The command column of the menu editor: its ten SIDEMENU buttons and
// what each does to the records and the position shown.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "menu_editor_state.h"

namespace workflow {

enum class EditorCommand { Next = 1, Previous, Edit, New, Delete, Save, Move, Select, Help, Exit };

struct CommandButton {
  std::string_view label;
  int hotPosition;  // of its hot letter, from 1
};
inline constexpr std::array<CommandButton, 10> kCommandButtons = {{
    {"NEXT", 1},
    {"PREV", 1},
    {"EDIT", 1},
    {"NEW ", 3},
    {"DEL ", 1},
    {"SAVE", 1},
    {"MOVE", 1},
    {"SLCT", 2},
    {"HELP", 1},
    {"EXIT", 2},
}};
static_assert(kCommandButtons[static_cast<int>(EditorCommand::Exit) - 1].label == "EXIT");

// The command column, the last chosen button highlighted; nothing after Esc.
std::optional<EditorCommand> chooseCommand(MenuEditor& editor);

// Every command but EXIT, which the editor's own loop handles.
void runCommand(MenuEditor& editor, EditorCommand command);

// The positions NEXT and PREV move to: the next (previous) one with a
// title, round the 18 positions. NEXT keeps `from` when no position has a
// title, PREV gives 1.
int nextTitled(const MenuEditor& editor, int from);
int previousTitled(const MenuEditor& editor, int from);

// The first position whose title is empty or begins with a blank.
std::optional<int> firstFreePosition(const MenuEditor& editor);

}  // namespace workflow
