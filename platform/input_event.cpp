/*
 * Routes one decoded input event into the PC's models, passing keys straight to the keyboard and
 * mouse events to the driver once their terminal cell is converted to a screen cell.
 */
#include "input_event.h"

#include <algorithm>

namespace platform {

void deliver(const InputEvent& event, Keyboard& keyboard, MouseDriver& mouse,
             const ScreenPlacement& placement) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Ascii:
      keyboard.pushAscii(event.code);
      return;
    case Kind::Extended:
      keyboard.pushExtended(event.code);
      return;
    case Kind::AltChord:
      keyboard.pushAltChord(event.code);
      return;
    case Kind::MenuBar:
      keyboard.requestMenuBar(event.code);
      return;
    case Kind::Resize:
      return;
    case Kind::MousePress:
    case Kind::MouseRelease:
    case Kind::MouseMove:
      break;
  }
  if (!mouse.present()) return;
  // With the screen's left edge at terminal column 21, column 25 becomes 5, while column 10 gives
  // -10 and is clamped to 1.
  const int row = std::clamp(event.row - placement.top + 1, 1, placement.rows);
  const int col = std::clamp(event.col - placement.left + 1, 1, placement.columns);
  if (event.kind == Kind::MouseMove) {
    mouse.moveTo(row, col);
  } else if (event.button == InputEvent::kAllButtons) {
    // The report names no button, so each one still down is released; moveTo() then records the
    // position even when none was.
    for (int button = 0; button < MouseDriver::kButtons; ++button) {
      if (mouse.buttonMask() & (1u << button)) mouse.buttonEvent(button, false, row, col);
    }
    mouse.moveTo(row, col);
  } else {
    mouse.buttonEvent(event.button, event.kind == Kind::MousePress, row, col);
  }
}

}  // namespace platform
