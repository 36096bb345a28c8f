// File upload: a text file sent to the board line by line as if typed,
// through the terminal step so the board's answers stay visible and
// captured, paced by delays (real seconds through Pc::sleep) and optionally
// by waiting after each line for the board's prompt. Esc ends it.
//
// Upload options (string-table entry 48): field 1 delay between characters
// and field 2 delay between lines, in hundredths of a second; field 3 the
// prompt in caret notation (empty: no handshake); field 4 a command sent as
// the first line (empty: none); field 5 the board's go command word
// (board_go.h), sent after an upload while setting 146 is 1.
//
// The file is read in pieces of bounded size (upload_reader.h), sent in
// runs of what the line carries in a twentieth of a second, and the waits
// are sliced as finely: Esc and a lost device end any upload at once, and
// a file of any size costs the same memory. Losing the device ends the
// upload for good; nothing is sent into the device that comes back. The
// file being captured is not uploaded (its echo would grow it without end).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/terminal_context.h"

namespace terminal {

// Upload Current Output File: the assembler's output file of the selected
// profile. Nothing happens (and nothing is said) when it does not exist.
void uploadCurrentOutputFile(TerminalContext& context);

// Upload Other File: a file chosen in the file selector, from the upload
// directory and filter (entry 42).
void uploadOtherFile(TerminalContext& context);

// File Upload Options: the dialog that edits entry 48 and setting 146.
void fileUploadOptions(TerminalContext& context);

// What one upload sends and how it is paced.
struct UploadPlan {
  std::string path;           // the DOS path shown on the status line
  double characterDelay = 0;  // seconds; 0 sends each line in one piece
  double lineDelay = 0;       // seconds after each line
  std::string prompt;         // converted from caret notation; empty: none
  std::string command;        // sent first when not empty
};

struct UploadResult {
  std::int64_t sentCount = 0;  // every line's length plus 1
  int percentage = 0;          // the last progress shown
  bool escaped = false;
  bool fileError = false;      // reading failed (the error handler said so)
  bool lost = false;           // the port's device went away
  std::int64_t lostAtLine = 0;  // ... while this line of the file was sent
  std::int64_t lineCount = 0;  // ... of so many
  std::optional<std::uint16_t> startAddress;  // of the file's first S9 record
  bool started = false;        // the go command followed
};

// The current output file's DOS path (the selected profile's working copy
// built first); nothing when there is none or it does not exist.
std::optional<std::string> currentOutputPath(TerminalContext& context);

// Runs one upload: opens the file, marks the bar, sends, restores the bar;
// then tells of a lost device, or sends the go command when it is asked for.
UploadResult runUpload(TerminalContext& context, const UploadPlan& plan);

// The progress as shown at row 1, column 77: 5 -> " 5%", 42 -> "42%",
// 100 -> "00%".
std::string progressText(int percentage);

}  // namespace terminal
