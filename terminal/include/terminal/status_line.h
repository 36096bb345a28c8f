// The status line on the last screen row: every subsystem's messages, and
// in mode 0 the status summary of the environment.
//
// A message mode (ui::StatusMode) picks the row and the colours; a negative mode draws even
// while the status line is switched off (setting 47 = -1). Each call also
// settles the terminal window: its top row follows the menu-bar lock
// (setting 46), its bottom row gives the last row to the status line while
// that is shown. While the status line is hidden, the first call with a
// non-negative mode blanks the row once; later ones draw nothing.
//
//   mode  row              colours
//   0     last             BLACK on WHITE, the status summary
//   ±1    last             YELLOW on RED
//   ±2    last             YELLOW on BLACK
//   ±3    last             BLACK on CYAN
//   ±4    last             a blank row in the work background
//   ±5    25               BLACK on CYAN
//   ±6    25               YELLOW on RED
//   other                  nothing is drawn
#pragma once

#include <string>
#include <string_view>

#include "program/tables.h"
#include "terminal/terminal_state.h"
#include "ui/toolkit.h"

namespace terminal {

inline constexpr int kStatusWidth = 80;

// What the status line reads and changes; all of it lives for the whole run.
struct StatusContext {
  ui::Toolkit& tk;
  const program::SettingsTable& settings;
  const program::StringTable& strings;
  TerminalState& state;
};

// The status summary: five fields between six vertical bars, 78 characters:
// the profile title (entry 37 field 1), the first current source name, the
// COMM settings ("COM1: 9600 N 8 1 HS=NONE"), the capture indicator and the
// terminal flags (E L C H, then I O B or N for the add-linefeed mode).
std::string statusSummary(const program::SettingsTable& settings, const program::StringTable& strings,
                          const TerminalState& state);

// Shows `message` in `mode` and answers the text prepared for the row
// (padded to 80 characters; the summary in mode 0, blanks in modes 4 and
// -4). A call that draws nothing answers the message unchanged.
std::string statusLine(const StatusContext& context, std::string_view message, ui::StatusMode mode);

// A serial-port message cut to the status row's 80 columns: the host path in
// it loses its leading directories first ("/.../demo-home/board.tty"), then
// the end goes.
std::string fittedToStatusRow(std::string_view message);

// Serves Toolkit::statusLine from here, so the widgets below report through it.
void installStatusLine(const StatusContext& context);

}  // namespace terminal
