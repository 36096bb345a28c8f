// KORVIDAN.Unn, the profile files: one per CPU/MCU profile in the home
// directory, holding that profile's working context while another profile
// is selected. Plain text, 63 lines ended by CR LF:
//
//   1-30   180 numbers in 14-column zones: settings 1 to 64, then 85 to 200,
//          six to a line, the count starting afresh with setting 85 (line
//          11 holds ten numbers, 61-64 and 85-90; line 30 two, 199 and 200)
//   31-32  empty
//   33-50  string entries 1 to 18 (the utilities)
//   51-63  string entries 38 to 50 (sources, derived names, editor,
//          upload and capture paths, upload options, COMM entry)
//
// Each string line holds its 11 fields between double quotes, one after
// the other. Loading reads item by item (stored_text.h), so a file cut
// short leaves the rest of the context as it was; setting 200 is read and
// dropped, and the CPU/MCU states 65 to 84 and entries 19 to 37 are never
// in these files.
#pragma once

#include <string>
#include <string_view>

#include "program/tables.h"
#include "workflow/workflow_context.h"

namespace workflow {

// home + "\KORVIDAN.U" + n as two digits (KORVIDAN.U07).
std::string profileFileName(std::string_view home, int n);
inline constexpr int kMoveTemporaryProfile = 99;  // KORVIDAN.U99, while the editor moves profiles

std::string profileFileText(const program::SettingsTable& settings, const program::StringTable& strings);
void readProfileText(std::string_view text, program::SettingsTable& settings, program::StringTable& strings);

// Writes the present context into profile file n, replacing it whole (a
// kill or a full disk leaves the old file). Disk errors go to the
// program-wide handler. True when written.
bool saveProfileFile(WorkflowContext& context, int n);

// Replaces the context by profile file n (first writing one from the
// present context when there is none), reopens the serial port with its
// COMM settings, puts its states into the main menus and its utilities into
// the slots, and brings the derived names up to date.
void loadProfileFile(WorkflowContext& context, int n);

// The profile editor's rename step: `to` is deleted when it exists; when
// `from` does not exist, the present context is written under it first.
void moveProfileFile(WorkflowContext& context, std::string_view from, std::string_view to);

}  // namespace workflow
