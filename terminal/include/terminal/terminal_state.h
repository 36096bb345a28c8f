// The serial terminal's program-wide state: one instance for the whole run,
// held by the environment object and handed by reference to the terminal
// step, the status line, the upload and the capture.
//
// The terminal window is kept here and mirrored in the toolkit's work
// rows (Toolkit::setWorkRows), which the widgets read; the status line sets
// both. The terminal cursor's place is the toolkit's work cursor
// (Toolkit::workCursor), because the toolkit's screen restores put the
// cursor back there; its visible flag is kept here.
//
// Ownership: the capture sink is the open capture file; the capture code
// opens it (capture on) and drops it (capture off, profile switch, exit).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"

namespace terminal {

// Where captured text goes: the capture file, or a string in tests.
class CaptureSink {
 public:
  virtual ~CaptureSink() = default;
  // Appends the bytes as they are (no line end added).
  virtual platform::dos::Status write(std::string_view bytes) = 0;
  virtual platform::dos::Status close() = 0;
  // The host descriptor of the file written, so an upload can tell the
  // capture file itself; -1 when there is none.
  virtual int descriptor() const { return -1; }
};

// Rows the terminal writes and scrolls in (always columns 1 to 80): top row
// 2, or 1 while the menu bar is unlocked; bottom row the last screen row, or
// the one above it while the status line is shown.
struct TerminalWindow {
  int top = 2;
  int bottom = 24;
};

// The escape-sequence parser: ESC [ row ; column H and ESC [ fg ; bg A. The
// row and column values carry over from one sequence to the next.
struct EscapeState {
  bool active = false;
  std::string buffer;  // at most 3 characters
  int rowValue = 0;
  int columnValue = 0;
};

inline constexpr std::string_view kCaptureOff = "CAPT OFF";

struct TerminalState {
  TerminalWindow window;
  bool cursorVisible = true;  // the text cursor is shown in the terminal
  // Received text is written in these; a foreground of 16 to 31 blinks.
  // The start-up sets them to the work colours.
  int foreground = 7;
  int background = 0;
  EscapeState escape;
  // A key (one or two characters) or, during an upload, a line waiting to
  // be sent to the board.
  std::string pendingKey;
  bool uploadInProgress = false;
  // Why the port's device is wanted but not open ("NOT CONNECTED", "OWN
  // TERMINAL"), empty while it is open: the status line says so instead of
  // the line settings.
  std::string portNotConnected;
  std::int32_t captureCounter = 0;  // characters received while capture was on
  std::string captureIndicator{kCaptureOff};
  std::unique_ptr<CaptureSink> captureFile;
  double lastRefreshTime = 0.0;  // seconds since midnight of the last once-a-second refresh
  // A message that must be read (an upload aborted, the outcome of an
  // assembly) keeps the status row from the once-a-second refresh until
  // this time (seconds since midnight).
  double noticeHeldUntil = 0.0;
  double lastBeepTime = -1.0;  // seconds since midnight of the last beep sounded
  // The status row is blanked by the first call made while the status line
  // is hidden; later calls leave it alone.
  bool hiddenStatusRowBlanked = false;

  // "CAPT OFF", or "C" and the counter with one leading blank ("C 1234").
  void updateCaptureIndicator(bool captureOn) {
    captureIndicator = captureOn ? "C " + std::to_string(captureCounter) : std::string(kCaptureOff);
  }
};

}  // namespace terminal
