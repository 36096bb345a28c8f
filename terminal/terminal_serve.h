// The parts of the terminal step, shared by its files: the receive loop,
// the local echo, and what one step knows while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/terminal_context.h"
#include "terminal_screen.h"

namespace terminal {

struct Suffixes {
  bool incoming = false;  // a linefeed after a received carriage return
  bool outgoing = false;  // a linefeed after a sent carriage return
};
// From the add-linefeed mode: 1 incoming, 2 outgoing, 3 both.
Suffixes suffixesFor(int addLinefeedMode);

// One terminal step's run: its suffixes, the print attribute of the current
// pass, and the capture count at which a receive loop last gave way.
struct StepRun {
  TerminalContext& context;
  Suffixes suffixes;
  std::uint8_t printAttr = 0x07;
  std::int32_t referenceCount = 0;
  bool activity = false;
  std::size_t taken = 0;            // characters received in this step
  std::string* received = nullptr;  // collects the kept texts when set
  std::string captured{};           // for the capture file, written at the end of the step
};

// The attribute of the current terminal colours (foreground 16..31 blinks).
std::uint8_t terminalAttribute(const TerminalState& state);

// The terminal window at the terminal cursor, in the print attribute.
TerminalScreen terminalScreen(const TerminalContext& context, std::uint8_t attr);
// Records the terminal cursor from the screen and puts the text cursor there.
void recordCursor(TerminalContext& context, const TerminalScreen& screen);

// An Alt chord, F10 or F9 waits for the menu bar: the terminal gives way
// to the main loop at once. The upload never opens the bar.
inline bool menuBarAsked(const TerminalContext& context) {
  return !context.state.uploadInProgress && context.tk.pc.keyboard().altHeld();
}

// Reads and handles received characters while data waits and no key is
// pending (nor the Alt key held for the menu bar).
void receiveLoop(StepRun& run);
// Writes what the step captured to the capture file.
void flushCapture(StepRun& run);

// Writes the echo of a key (or an upload line) before it is sent.
void localEcho(TerminalContext& context, std::string_view key, bool outgoingLinefeed);

}  // namespace terminal
