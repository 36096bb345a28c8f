// KORVIDAN.CNF, the configuration file: the settings table and the string
// table as plain text with CR LF line ends.
//
// Layout: the 200 settings six to a line, each number in a zone of 14
// columns (a blank or "-", the digits, one blank, then blanks to the zone's
// end; lines 1 to 33 hold settings 1 to 198, line 34 settings 199 and 200);
// the marker line; an empty line; then one line per string-table entry 1 to
// 50, its 11 fields each between double quotes, written one after the other.
//
// Reading follows what the environment always accepted: the numbers are
// separated by blanks, commas or line ends, whatever the lines look like;
// the rest of the line holding the 200th number, the marker line and the
// empty line are skipped; each entry line gives its fields as the texts
// between pairs of double quotes. A file that ends early leaves the rest of
// both tables as they were (so a fresh start passes zeroed tables).
//
// The format has no escape for a double quote inside a field, and a line end
// inside a field would break the line structure. Writing therefore stores a
// double quote as an apostrophe and a CR or LF as a blank; the tables in
// memory keep the text as it was. Every entry after such a field survives.
//
// Errors are values: DOS error numbers for the program-wide handler, which
// shows 53 as "Couldn't find ..." and lets 76 through to the start-up's path
// prompt; a number beyond 16 bits is error 6 (overflow) and anything that is
// not a number where one belongs is error 13 (type mismatch), both shown by
// the handler's generic "Error Number n occurred" message.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "ui/tables.h"

namespace environment {

// Trapped-error numbers beyond the DOS layer's own.

inline constexpr std::string_view kConfigFileName = "KORVIDAN.CNF";
inline constexpr std::string_view kConfigMarkerLine = "End of Tags...  Strings of File Data Follow.";
inline constexpr int kNumbersPerLine = 6;


void writeConfiguration(std::ostream& out, const ui::SettingsTable& settings, const ui::StringTable& strings);
std::string configurationText(const ui::SettingsTable& settings, const ui::StringTable& strings);

// Fills the tables from the stream; an early end leaves the rest untouched.
// On an error the tables hold what was read up to it.
platform::dos::Status readConfiguration(std::istream& in, ui::SettingsTable& settings,
                                        ui::StringTable& strings);

// The host file at `hostPath`. Loading reports PathNotFound (76) when the
// file's directory does not exist and FileNotFound (53) when only the file
// is missing; both leave the tables untouched. Saving creates or truncates
// the file and reports PathNotFound for a missing directory, else the DOS
// error of a failed create or write.
platform::dos::Status loadConfiguration(const std::string& hostPath, ui::SettingsTable& settings,
                                        ui::StringTable& strings);
platform::dos::Status saveConfiguration(const std::string& hostPath, const ui::SettingsTable& settings,
                                        const ui::StringTable& strings);

}  // namespace environment
