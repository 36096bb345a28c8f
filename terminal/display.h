// What a received character does on the terminal window when no escape
// sequence is running, and the text kept for it (what capture writes and
// the upload's prompt wait reads). Pure over the TerminalScreen.
#pragma once

#include <cstdint>
#include <string>

#include "terminal_screen.h"

namespace terminal {

struct DisplayFilters {
  bool stripLinefeeds = false;
  bool stripControl = false;
  bool incomingLinefeed = false;  // a CR is followed by a line feed
};

struct Displayed {
  enum Effect { None, Beep, ShowCursor, HideCursor, BeginEscape } effect = None;
  std::string kept;  // empty for a dropped character
};

// Stripping the high bit is done by the caller, before the character
// reaches here.
Displayed displayReceived(std::uint8_t c, TerminalScreen& screen, const DisplayFilters& filters);

}  // namespace terminal
