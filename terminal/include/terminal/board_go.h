// Starting the uploaded program on the board. The board's monitor is told
// the user's go command word (monitors differ: G, GO, J), a blank and the
// start address of the file's S9 record in hex, then a carriage return.
// It goes through the port the environment holds, through the terminal
// step (echo, outgoing linefeed, capture), so the program's first output
// lands on the screen and in the capture: nothing closes or reopens the
// line around it, and nothing of it is lost to an emptied input.
//
// The word is field 5 of the upload options (entry 48); setting 146 at 1
// sends it after every upload that ended normally, 0 never.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/terminal_context.h"

namespace terminal {

inline constexpr int kGoCommandField = 5;

// The start address of an S9 record ("S9031000EC"); nothing for any other
// line, a record cut short, a digit that is not hex or a wrong checksum.
std::optional<std::uint16_t> s9StartAddress(std::string_view line);

// The command as sent, without its carriage return: "G 1000".
std::string goCommandText(std::string_view word, std::uint16_t address);

// Sends the go command for a start address found in `path`: nothing, and a
// message that says why, when the address is 0 or missing, no word is set
// or the port is not connected. True when it was sent.
bool startProgram(TerminalContext& context, std::optional<std::uint16_t> address, std::string_view path);

// The environment's own Utilities action: the current output file's
// program started once (its S9 address read from the file).
void runOnBoard(TerminalContext& context);

}  // namespace terminal
