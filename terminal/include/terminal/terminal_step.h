// The terminal step: one turn of the dumb terminal below the menu bar.
//
// It serves the terminal (received characters to the window and to the
// capture file, typed keys or a pending upload line to the board) in up to
// four passes, refreshes the menu-bar clock and the status summary once a
// second, and serves once more when data arrived meanwhile; during a flood
// it serves on until it has taken a few hundred kilobytes, a key is to be
// sent or the Alt key asks for the menu bar. Received characters are
// taken in slices and the keyboard is read once a slice. During an
// upload each serve makes one pass and the refresh stands still, and the
// step leaves the keyboard alone: the upload reads the keys itself, so an
// Esc always reaches it instead of going to the board.
//
// The step never sleeps: keys are polled without waiting. A caller that
// loops on it (the main loop, the upload's prompt wait) idles when a step
// reports that nothing happened.
#pragma once

#include "terminal/terminal_context.h"

namespace terminal {

// True when a character was received or something was sent. When
// `received` is given, the text kept for every received character is
// appended to it (the upload's prompt wait reads it).
bool terminalStep(TerminalContext& context, std::string* received = nullptr);

// The serial driver's news (a device unplugged or back), when it has some:
// the missing-device flag follows the port and the message, cut to the
// row, shows as a notice. True when there was news. While a message that
// must be read holds the row (an aborted upload, for a few seconds) the
// news waits.
bool showPortNews(TerminalContext& context);

}  // namespace terminal
