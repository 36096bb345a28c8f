// The terminal's escape-sequence parser: the board positions the cursor
// with ESC [ row ; column H and sets the colours with ESC [ fg ; bg A.
//
// Pure: it takes the text kept for one received character and the parser's
// state, and says what the terminal should do. The ESC that opens a sequence
// is fed too (so the buffer holds it until the "[" empties it again), and a
// buffer of more than two characters abandons the sequence. The row and
// column values survive from one sequence to the next, so ESC [ col H uses
// the row of the previous sequence.
#pragma once

#include <string_view>

#include "terminal/terminal_state.h"

namespace terminal {

// What the parser can reach: the window rows a cursor may be put in and the
// colours that replace impossible ones.
struct EscapeLimits {
  int windowTop = 2;
  int windowBottom = 24;
  int workForeground = 7;
  int workBackground = 0;
};

struct EscapeAction {
  enum Kind { None, MoveCursor, SetColours } kind = None;
  int row = 0, col = 0;                // MoveCursor: inside the window
  int foreground = 0, background = 0;  // SetColours: 0..31 on 0..7
  friend bool operator==(const EscapeAction&, const EscapeAction&) = default;
};

// Starts a sequence (the received ESC).
void beginEscape(EscapeState& state);

// Hands one kept text to the parser while the escape state is active.
EscapeAction feedEscape(EscapeState& state, std::string_view kept, const EscapeLimits& limits);

// The decimal number a buffer starts with, rounded half to even; 0 when none.
int bufferNumber(std::string_view buffer);

}  // namespace terminal
