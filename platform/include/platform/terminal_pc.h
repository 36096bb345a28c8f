// The PC on a real terminal: the host loop (host_loop.h) over the ncursesw
// backend (curses_terminal.h).
//
// The terminal is restored on every way out, signals and fatal errors
// included (tty_guard.h). Only one terminal PC exists at a time. Its
// functions are for one thread, except wake().
#pragma once

#include <memory>
#include <string>

#include "platform/pc.h"

namespace platform {

struct TerminalOptions {
  bool ignoreMouse = false;  // /IM: no mouse tracking, the driver reports no mouse
  bool monochrome = false;   // /BW: no colours, adapter code 0
  int rows = 25;
  // The terminal: standard input and output and $TERM unless tests or
  // benchmarks hand in a pseudo-terminal.
  int inputFd = 0;
  int outputFd = 1;
  std::string terminalType;
};

// Throws std::runtime_error, with what the user can do, when the streams are
// not a terminal or the terminal type is unknown.
std::unique_ptr<Pc> makeTerminalPc(const TerminalOptions& options = {});

// Puts the terminal back as it was before the terminal PC took it; for code
// that is about to end the program on a fatal error. Harmless when there is
// no terminal PC or it was already restored.
void emergencyRestoreTerminal();

}  // namespace platform
