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
// both tables as they were (so a fresh start passes zeroed tables); the
// reading says how far it got, so the start-up can tell the user.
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
#include "platform/dos/drives.h"
#include "program/tables.h"

namespace environment {

inline constexpr std::string_view kConfigFileName = "KORVIDAN.CNF";
inline constexpr std::string_view kConfigMarkerLine = "End of Tags...  Strings of File Data Follow.";

// How much of the tables a reading found in the file. A whole file holds
// all 200 settings and all 50 entry lines; anything less is a file that is
// empty or was cut short.
struct ConfigurationExtent {
  int settings = 0;
  int entries = 0;
  bool whole() const {
    return settings == program::SettingsTable::kCount && entries == program::StringTable::kEntries;
  }
};

std::string configurationText(const program::SettingsTable& settings, const program::StringTable& strings);

// Fills the tables from the text; an early end leaves the rest untouched.
// On an error the tables hold what was read up to it.
platform::dos::Status readConfiguration(std::string_view text, program::SettingsTable& settings,
                                        program::StringTable& strings, ConfigurationExtent* extent = nullptr);
// The same from a stream, read to its end first.
platform::dos::Status readConfiguration(std::istream& in, program::SettingsTable& settings,
                                        program::StringTable& strings, ConfigurationExtent* extent = nullptr);

// The file at a DOS path. Loading reports PathNotFound (76) when the
// file's directory does not exist and FileNotFound (53) when only the file
// is missing; both leave the tables untouched. Saving replaces the file
// whole (file_replacement.h): on any failure the old file stays as it was
// and the DOS error says why (PathNotFound for a missing directory,
// DiskFull, ...).
platform::dos::Status loadConfiguration(const platform::dos::Drives& drives, std::string_view path,
                                        program::SettingsTable& settings, program::StringTable& strings,
                                        ConfigurationExtent* extent = nullptr);
platform::dos::Status saveConfiguration(const platform::dos::Drives& drives, std::string_view path,
                                        const program::SettingsTable& settings,
                                        const program::StringTable& strings);

}  // namespace environment
