// ncurses key codes to DOS keys.
//
// ncurses turns the terminal's key sequences into KEY_* codes from the
// terminfo entry (keypad mode); this table gives each the DOS key the PC
// keyboard produced: an ASCII code, a scan code after a 0 byte, or the menu
// bar request of F10 and F9.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "input_event.h"

namespace platform {

// The DOS key for an ncurses KEY_* code; nullopt for keys the PC had not.
std::optional<InputEvent> dosKeyForCursesKey(int code);

// ncurses names the modified keys it learns from terminfo "kUP5" (Ctrl+Up),
// "kDC3" (Alt+Del) and so on, with codes above KEY_MAX that change from run
// to run. The base key for such a name, so Ctrl/Shift/Alt+arrow still move.
std::optional<int> baseKeyForModifiedName(std::string_view name);

// Key sequences that terminals send whether or not their terminfo entry
// names them: cursor keys in both CSI and SS3 form (a terminal that ignores
// keypad-transmit mode), the VT220 editing keys, xterm's and the Linux
// console's F1..F5. The backend teaches ncurses those it does not know, so
// ncurses still does the decoding.
struct KeySequence {
  std::string_view sequence;
  int cursesKey;
};
std::span<const KeySequence> commonKeySequences();

}  // namespace platform
