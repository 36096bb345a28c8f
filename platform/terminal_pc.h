// The PC on a real terminal, over ncursesw.
//
// How it works. ncurses sets the terminal up (raw mode, no echo, the
// alternate screen, keypad mode) and decodes the keys terminfo names; the
// input decoder (terminal_input.h) turns what ncurses reads into DOS keys,
// Alt chords and mouse events; the screen renderer (screen_renderer.h) sends
// the changed cells of video memory through ncurses. Mouse reports are
// enabled here (button-event tracking with SGR reports) and decoded by the
// input decoder, not by ncurses. pollInput() reads what is waiting and sends
// the screen at most once a frame; idle() sends the screen and sleeps in
// poll() on the terminal and the wake-up pipe, so an idle program uses no CPU.
//
// Ownership. The terminal PC owns the tty while it exists; the tty guard
// (tty_guard.h) restores it on every way out, signals and fatal errors
// included. Only one terminal PC exists at a time. Its functions are for one
// thread, except wake().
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
