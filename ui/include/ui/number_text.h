// Reading numbers out of stored texts, the way the environment always has:
// an optional sign, digits with an optional fraction and exponent, blanks
// inside ignored, anything else ending the number; 0 when no number starts
// the text. Used for command-line switches, COMM fields and profile fields.
#pragma once

#include <string_view>

namespace ui {

double numericValue(std::string_view text);

}  // namespace ui
