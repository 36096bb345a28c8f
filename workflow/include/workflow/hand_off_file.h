// KORVCHAN.DAT, the hand-off file between korvidan and the chain launcher
// korvchan, in the home directory. Plain text, lines ended by CR LF:
//
//   1-6  the command list: drive, directory, the command (empty: an
//        interactive command processor), drive back, directory back, the
//        file to TYPE afterwards; each written as it is
//   7    the pause flag as a number (" 0 " or "-1 ")
//   8    the screen rows (25, 43 or 50) as a number
//   9    the terminal cursor: the row as a number padded to 14 columns,
//        then the column as a number
//   10   every character of the screen, rows x 80 of them, without
//        attributes; then CR LF
//
// Lines 1 to 6 come back as whole lines, so commas and leading blanks
// survive; the numbers follow the stored-text rules (stored_text.h); the
// screen text is the next rows x 80 characters as they stand.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace workflow {

inline constexpr std::string_view kHandOffFileName = "KORVCHAN.DAT";

// Printed above the first prompt of the DOS prompt, by korvidan or, in
// lite mode, by korvchan: the host shell looks like any other.
inline constexpr std::string_view kDosPromptReturnHint = "Type EXIT and press ENTER to return to KORVIDANE.";

// The six texts of a tool run.
struct CommandList {
  std::string driveCommand;
  std::string directoryCommand;
  std::string command;
  std::string driveBack;
  std::string directoryBack;
  std::string fileToShow;
  friend bool operator==(const CommandList&, const CommandList&) = default;
};

struct HandOff {
  CommandList commands;
  int pauseFlag = 0;  // -1 asks for a key after the commands
  int screenRows = 0;
  int cursorRow = 0;
  int cursorCol = 0;
  std::string screenText;  // screenRows x 80 characters, row 1 first
  friend bool operator==(const HandOff&, const HandOff&) = default;
};

// 2000, 3440 or 4000; 0 for another row count.
std::size_t screenCharacters(int rows);

std::string handOffFileText(const HandOff& handOff);

// Reads what the text holds; a text that ends early leaves the rest of the
// values empty or 0 (the screen text then holds what there was).
HandOff parseHandOffFile(std::string_view text);

}  // namespace workflow
