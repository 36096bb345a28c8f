// The Paths menu commands that choose a directory from the tree, and
// Refresh Tree. The dispatcher calls runPathsCommand with the item number
// (1 to 4, or 6) and afterwards loads the main menu set again, which
// redraws the bar.
//
//   1 Assembler Path      profile field 2 and working copy (37) field 2, asked first
//   2 Source File Path    profile field 4 and entry 38 field 1, asked first
//   3 Upload Other Path   entry 42 field 1 (emptied by Escape)
//   4 Capture File Path   entry 43 field 1 (emptied by Escape)
//   6 Refresh Tree        the tree drive read from the disk again
//
// Items 1 and 2 change nothing after Escape or a trapped error, and ask
// before they replace a path the profile already holds.
#pragma once

#include <string>

#include "files/file_context.h"
#include "files/tree_table.h"
#include "program/tables.h"
#include "ui/toolkit.h"

namespace files {

// A confirmation line longer than 70 characters: its first 67 and "...".
std::string fitConfirmationLine(const std::string& line);

void runPathsCommand(int item, ui::Toolkit& tk, program::SettingsTable& settings,
                     program::StringTable& strings, FileContext& context, TreeTable& table);

}  // namespace files
