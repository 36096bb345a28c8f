// Caret notation for the upload prompt: the prompt is stored as typed, so a
// control character is written as "^" and a letter ("^M" carriage return,
// "^J" linefeed, "^[" ESC).
#pragma once

#include <string>
#include <string_view>

namespace terminal {

// Each "^" with the character after it becomes the control character whose
// code is that character's upper-case code minus 64. A "^" that has no such
// code (last in the text, or before a character whose upper-case code is
// below 64, such as "^1") stays a plain "^", so the user's text is never
// turned into an impossible code.
std::string fromCaretNotation(std::string_view text);

}  // namespace terminal
