#include "environment/command_line.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace environment {

double leadingNumber(std::string_view text) {
  std::string number;
  bool digits = false, point = false, exponent = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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

StartupSwitches parseCommandLine(std::string_view line) {
  std::string upper(line);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const auto has = [&](std::string_view word) { return upper.find(word) != std::string::npos; };

  StartupSwitches s;
  if (const auto at = upper.find("/D"); at != std::string::npos) {
    const double value = std::fabs(std::round(leadingNumber(std::string_view(upper).substr(at + 2))));
    s.treeCapacity = static_cast<int>(std::clamp(value, 1.0, 5000.0));
  }
  if (has("*ET*")) {
    s.treeCapacity = 50;
    s.treePageSize = 50;
  }
  s.monochrome = has("/BW");
  s.lcd = has("/LCD");
  s.noAboutBox = has("/RS");
  s.ignoreMouse = has("/IM");
  s.liteMode = has("/LM");
  s.rows43 = has("/43");
  s.rows50 = has("/50");
  s.unsortedTree = has("/NS");
  return s;
}

int chooseScreenRows(const StartupSwitches& switches, int adapter) {
  if (switches.rows50 && adapter >= 4) return 50;
  if (switches.rows43 && adapter >= 3) return 43;
  return 25;
}

}  // namespace environment
