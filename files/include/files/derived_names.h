// Update derived names: the list, object and output file names that follow
// from the first current source file and the working copy's extensions,
// and the Edit menu items that open the list and output files, enabled
// only while the file they depend on exists in the source directory.
//
//   entry 37 field 11, characters 2-5    object extension  -> entry 40 field 2
//                      characters 6-9    list extension    -> entry 39 field 2
//                      characters 10-13  output extension  -> entry 40 field 3
//
// Each name is the first source file's stem (the text before its first
// ".") and the extension, trimmed, without a final "."; a name that would
// begin with "." (a source name without a stem or without a dot) is empty.
// Edit item 3 ("View/Edit Current List File") follows the list file, Edit
// item 4 ("View/Edit Current Output File") the object file; an empty name
// disables its item; while another menu set is loaded the flags are left
// alone. Called after every source selection and whenever the main menu set
// has been loaded again, which resets the flags.
#pragma once

#include <string>
#include <string_view>

#include "files/file_context.h"
#include "program/table_numbers.h"
#include "program/tables.h"
#include "ui/menu_arrays.h"

namespace files {

// Items of the Edit menu.
inline constexpr int kListFileItem = 3;
inline constexpr int kOutputFileItem = 4;

struct DerivedNames {
  std::string object;  // entry 40 field 2
  std::string list;    // entry 39 field 2
  std::string output;  // entry 40 field 3
  friend bool operator==(const DerivedNames&, const DerivedNames&) = default;
};

// The names for the source names (entry 38 field 2) and the extension field.
DerivedNames deriveNames(std::string_view sourceNames, std::string_view extensions);

void updateDerivedNames(program::StringTable& strings, ui::MenuArrays& menus, FileContext& context);

}  // namespace files
