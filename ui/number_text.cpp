/*
 * Reads the number at the front of a text as a double, skipping blanks and tabs and stopping at
 * the first character that cannot continue it.
 */
#include "ui/number_text.h"

#include <cctype>
#include <string>

namespace ui {

double numericValue(std::string_view text) {
  std::string number;
  bool digits = false, point = false, exponent = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A sign counts at the very start or right after the E, so "5-3" stops at the minus and gives
    // 5.
    const bool signAllowed = number.empty() || (exponent && (number.back() == 'E'));
    if ((u == '+' || u == '-') && signAllowed) {
      number += u;
    } else if (std::isdigit(static_cast<unsigned char>(u))) {
      number += u;
      digits = true;
    } else if (u == '.' && !point && !exponent) {
      number += u;
      point = true;
    } else if ((u == 'E' || u == 'D') && digits && !exponent) {
      // D is stored as E for std::stod: "1 2.5d2x" becomes "12.5E2", which is 1250.
      number += 'E';
      exponent = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  // A dangling exponent ("12E") reads as the mantissa alone.
  while (!number.empty() && (number.back() == 'E' || number.back() == '+' || number.back() == '-'))
    number.pop_back();
  try {
    return std::stod(number);
  } catch (...) {
    return 0.0;  // out of range: treat as no number
  }
}

}  // namespace ui
