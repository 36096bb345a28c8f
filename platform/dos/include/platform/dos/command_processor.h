// The command processor: one DOS command line at a time.
//
// "X:" changes the default drive; the internal commands (internal_commands.h)
// run here; any other program is found by program_search.h and started by
// fork and exec with its DOS path words turned into host paths, never
// through a shell. ">", ">>" and "<" redirect a stage; "a | b" runs a with
// its output in an unnamed temporary file that becomes b's input, as DOS
// piped. The empty line starts the user's interactive shell ($SHELL, else
// /bin/sh) in the current directory.
//
// State: the drives and their current directories belong to the caller
// (the environment or the launcher), so changes persist to the next line
// and for the caller. The screen backend is lent to whatever reaches the
// terminal and taken back after the line (terminal_hand_off.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/command_parser.h"
#include "platform/dos/drives.h"
#include "platform/dos/terminal_hand_off.h"
#include "platform/pc.h"

namespace platform::dos {

class CommandProcessor {
 public:
  static constexpr std::string_view kBadCommand = "Bad command or file name";

  // `pc` is the screen to suspend around programs; none for the launcher.
  explicit CommandProcessor(Drives& drives, Pc* pc = nullptr) : drives_(drives), handOff_(pc) {}

  // Runs the line; the exit status of its last stage (0 when an internal
  // command succeeded, 1 when it or the search for the program failed).
  int run(std::string_view line);

  // Keeps the terminal lent across several lines while it lives.
  TerminalHandOff::Hold holdTerminal() { return TerminalHandOff::Hold(handOff_); }

 private:
  int runLine(std::string_view line);
  int runStage(const CommandStage& stage, int input, int output, bool outputIsTerminal);
  int runProgram(const std::vector<std::string>& words, int input, int output);
  int runShell();

  Drives& drives_;
  TerminalHandOff handOff_;
};

}  // namespace platform::dos
