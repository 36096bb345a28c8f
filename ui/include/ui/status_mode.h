// The message modes of the status line on the last screen row. Each mode
// picks the row and the colours; the negative form of a mode draws even
// while the status line is switched off, so errors and prompts are seen.
// The numbers are the ones the status line has always been driven with.
#pragma once

namespace ui {

enum class StatusMode : int {
  Summary = 0,  // BLACK on WHITE: the status summary, message ignored
  Error = 1,    // YELLOW on RED
  ErrorAlways = -1,
  Notice = 2,  // YELLOW on BLACK
  NoticeAlways = -2,
  Hint = 3,  // BLACK on CYAN
  HintAlways = -3,
  Blank = 4,  // a blank row in the work background, message ignored
  BlankAlways = -4,
  Row25Hint = 5,  // BLACK on CYAN on row 25
  Row25HintAlways = -5,
  Row25Error = 6,  // YELLOW on RED on row 25
  Row25ErrorAlways = -6,
};

// The mode's number, for the tables and tests that are keyed by it.
constexpr int modeNumber(StatusMode mode) { return static_cast<int>(mode); }

// Whether the mode draws while the status line is switched off.
constexpr bool drawsWhileHidden(StatusMode mode) { return modeNumber(mode) < 0; }

}  // namespace ui
