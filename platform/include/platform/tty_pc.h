// The PC on the host's tty: the host loop (host_loop.h) over the ncursesw
// backend (curses_tty.h).
//
// "Tty" is the host's terminal, the one the user runs the environment in; a
// "terminal" (terminal/) is the board's terminal the environment emulates
// over a serial line, and the toolkit's "console" (ui/console.h) prints
// into video memory. The tty is restored on every way out, signals and fatal errors
// included (tty_guard.h). Only one tty PC exists at a time. Its
// functions are for one thread, except wake().
#pragma once

#include <memory>
#include <string>

#include "platform/pc.h"

namespace platform {

struct TtyOptions {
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
std::unique_ptr<Pc> makeTtyPc(const TtyOptions& options = {});

// Puts the terminal back as it was before the tty PC took it; for code
// that is about to end the program on a fatal error. Harmless when there is
// no tty PC or it was already restored.
void emergencyRestoreTty();

}  // namespace platform
