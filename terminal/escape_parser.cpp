/*
 * Collects characters in a small buffer until a letter ends the sequence. A semicolon moves the
 * first number into the row value, and the closing H or A reads the second from the buffer. ESC [
 * 5 ; 10 H thus stores 5, then 10, and yields a move to row 5, column 10.
 */
#include "escape_parser.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ui/number_text.h"

namespace terminal {

void beginEscape(EscapeState& state) {
  state.active = true;
  state.buffer.clear();
}

int bufferNumber(std::string_view buffer) {
  // nearbyint in the default rounding mode rounds halves to even.
  return static_cast<int>(std::nearbyint(ui::numericValue(buffer)));
}

namespace {

EscapeAction feedCharacter(EscapeState& state, char c, const EscapeLimits& limits) {
  EscapeAction action;
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case '[':
      state.buffer.clear();
      break;
    case ';':
      state.rowValue = bufferNumber(state.buffer);
      state.buffer.clear();
      break;
    case 'H':
      state.columnValue = bufferNumber(state.buffer);
      state.buffer.clear();
      // Clamped values are stored back, so a later sequence without a row inherits the clamped
      // one. A missing column reads as 0 and becomes 1.
      state.rowValue = std::clamp(state.rowValue, limits.windowTop, limits.windowBottom);
      state.columnValue = std::clamp(state.columnValue, 1, 80);
      state.active = false;
      action = {EscapeAction::MoveCursor, state.rowValue, state.columnValue};
      break;
    case 'A': {
      int background = bufferNumber(state.buffer);
      // The number before the semicolon sits in the row value, here meaning the foreground.
      // Colours out of range are replaced by the work colours, not clamped: foreground 40 becomes
      // workForeground, not 31.
      int foreground = state.rowValue;
      if (background < 0 || background > 7) background = limits.workBackground;
      if (foreground < 0 || foreground > 31) foreground = limits.workForeground;
      state.buffer.clear();
      state.active = false;
      action.kind = EscapeAction::SetColours;
      action.foreground = foreground;
      action.background = background;
      break;
    }
    default:
      state.buffer += c;
      if (state.buffer.size() > 2) state.active = false;  // abandoned, nothing of it shown
      break;
  }
  return action;
}

}  // namespace

// Stops at the character that ends or abandons the sequence; the rest of the kept text is not
// parsed.
EscapeAction feedEscape(EscapeState& state, std::string_view kept, const EscapeLimits& limits) {
  EscapeAction action;
  // A kept text is one character, or CR LF for an expanded carriage return.
  for (std::size_t k = 0; k < kept.size() && state.active; ++k)
    action = feedCharacter(state, kept[k], limits);
  return action;
}

}  // namespace terminal
