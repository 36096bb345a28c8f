// Select source files: the user tags up to eight files of the source
// directory in a tagging list, puts one of them first, and so sets the
// current source files (entry 38 field 2, the names separated by blanks,
// the first one first) on which assembling, editing and uploading work.
//
//   nothing tagged        "No Files Tagged!" box, nothing changes
//   one file              it becomes the current source file
//   several files         more than eight: the first eight in list order
//                         are kept, with the "too many files" box; then the
//                         ordering pop-up puts one first, and the choice box
//                         KEEP / REORDER / RESELECT confirms, orders again
//                         or starts the selection afresh
//
// The current profile's field 11 carries the first source file in
// characters 14 to 25 and in character 26 "S" for one file or "M" for
// several; both marks are written whether or not the status line is shown,
// since they describe the selection, not the screen.
//
// Every file of the source directory that matches the filter is listed (the
// list and its tags grow with the directory); names that the blank-separated
// source list could not hold (blanks, wildcards) are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_context.h"
#include "program/tables.h"
#include "ui/menu_arrays.h"
#include "ui/toolkit.h"

namespace files {

inline constexpr int kMostSourceFiles = 8;
inline constexpr std::string_view kNoFilesEntry = "No Files";
inline constexpr std::string_view kTaggingHint =
    "Use UP/DOWN ARROW to select, SPACEBAR to tag/untag, ENTER to keep tagged files";
inline constexpr std::string_view kOrderingHint = "Use UP/DOWN ARROW keys and ENTER";
inline constexpr std::string_view kOrderingTitle = " Select File to be First in List ";
inline constexpr std::string_view kOrderingButtons = " <KEEP>  <REORDER>  <RESELECT> ";

// What the selection reads and changes; all of it lives for the whole run.
struct SourceContext {
  ui::Toolkit& tk;
  program::SettingsTable& settings;
  program::StringTable& strings;
  FileContext& files;
};

void selectSourceFiles(SourceContext& context);

// File > "Select Existing Source File(s)...": the profile's source
// directory becomes the source directory (a profile without one keeps the
// directory in use), the user selects, the main menu set is loaded again
// (which redraws the bar) and the derived names and the Edit items follow
// the new first file.
void selectExistingSourceFiles(SourceContext& context, ui::MenuArrays& menus);

// --- the pieces, for their tests ---

// The filter centred in exactly 15 characters, as the tagging list's title.
std::string taggingTitle(std::string_view filter);

// Field 11 padded to 35 characters, with the name (padded or cut to 12
// characters) and the mark in characters 14 to 26 when the name is not empty.
void markFirstSource(std::string& field11, std::string_view name, char mark);

// The names with the one at `chosen` (1-based; 0 keeps the order) first,
// the others in their order behind it.
std::vector<std::string> withFirst(std::vector<std::string> names, int chosen);

}  // namespace files
