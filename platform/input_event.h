// What the terminal's input means to the PC: keys for the keyboard model and
// mouse events for the mouse driver.
//
// The decoder produces these from the terminal's bytes; deliver() hands them
// to the Keyboard and the MouseDriver. Mouse positions arrive in terminal
// cells and are moved onto the 80 x N screen by the screen's origin on the
// terminal (the screen may be centred in a larger window).
#pragma once

#include <cstdint>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace platform {

struct InputEvent {
  enum class Kind {
    Ascii,         // code: the character (CP437)
    Extended,      // code: the scan code after the 0 byte
    AltChord,      // code: the letter typed with Alt
    MenuBar,       // F10 / F9: the Alt bit without a letter; code: its scan code
    MousePress,    // button: driver button (0 left, 1 right, 2 middle)
    MouseRelease,  // button: as above, or kAllButtons (X10 reports do not say which)
    MouseMove,
    Resize,  // the terminal changed size
  };
  static constexpr int kAllButtons = -1;

  Kind kind = Kind::Ascii;
  std::uint8_t code = 0;
  int button = 0;
  int row = 0;  // 1-based terminal cell of a mouse event
  int col = 0;
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Where screen cell (1, 1) lies on the terminal (1-based terminal cell) and
// how large the screen is, to map terminal cells of mouse events.
struct ScreenPlacement {
  int top = 1;
  int left = 1;
  int rows = 25;
  int columns = 80;
};

// Feeds one event into the models; mouse events are ignored when no mouse is
// present and clamped onto the screen. Resize events are for the backend.
void deliver(const InputEvent& event, Keyboard& keyboard, MouseDriver& mouse,
             const ScreenPlacement& placement);

}  // namespace platform
