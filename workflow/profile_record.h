// The two records of the string table that describe tools: the CPU/MCU
// profile (entries 19 to 36) and the utility entry (entries 1 to 18), with
// their field numbers and the layout of a profile's field 11. (A record
// fills its menu slot when field 1 is not empty and does not begin with a
// blank; the menu sets apply that rule.)
//
// Profile field 11, by position: 1 "R" when the assembler's screen output
// goes into the list file; 2-5, 6-9, 10-13 the object, list and output
// extensions, dot included, blank-padded to 4; 14-25 the first current
// source name, blank-padded to 12, and 26 "S" or "M" (one or several
// sources), both written by the source selection; 27-37 blanks.
#pragma once

#include <string>
#include <string_view>

#include "program/table_numbers.h"
#include "program/tables.h"

namespace workflow {

namespace profile {
inline constexpr int kTitle = 1;
inline constexpr int kAssemblerPath = 2;
inline constexpr int kAssemblerProgram = 3;
inline constexpr int kSourcePath = 4;
inline constexpr int kFirstSwitchPair = 5;  // 5..8: listing, cycle count, cross reference, symbol table
inline constexpr int kAdditionalData = 9;
inline constexpr int kOrder = 10;
inline constexpr int kExtensions = 11;
}  // namespace profile

namespace utility {
inline constexpr int kTitle = 1;
inline constexpr int kInitialPath = 2;
inline constexpr int kExecutePath = 3;
inline constexpr int kProgram = 4;
inline constexpr int kExtension = 5;
inline constexpr int kParameters = 6;
}  // namespace utility

// The field 11 the profile editor puts in place: no redirection, .OBJ, .LST
// and .HEX, then 24 blanks.
inline constexpr std::string_view kDefaultExtensionField = " .OBJ.LST.HEX                        ";
static_assert(kDefaultExtensionField.size() == 37);

inline constexpr std::string_view kUntitled = "UNTITLED";
inline constexpr std::string_view kEditorOrder = "ABCDEFG";

// The string-table entry of profile n (1..18).
constexpr int profileEntry(int n) { return program::entry::kFirstProfile - 1 + n; }

// A record as the editor creates it: "UNTITLED", fields 2 to 9 and 11
// empty, field 10 "ABCDEFG".
void makeNewRecord(program::StringTable& strings, int entry);

// Field 11 begins with "R": the assembler's output goes into the list file.
bool redirectsOutput(std::string_view extensionField);

}  // namespace workflow
