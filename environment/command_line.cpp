/*
 * Reads the start-up switches by substring search in an upper-cased copy of the line, then picks
 * the screen height from them and the display adapter.
 */
#include "command_line.h"

#include "ui/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace environment {

StartupSwitches parseCommandLine(std::string_view line) {
  std::string upper(line);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const auto has = [&](std::string_view word) { return upper.find(word) != std::string::npos; };

  StartupSwitches s;
  // The number after the first /D is rounded, stripped of its sign and clamped: -20.4 becomes 20,
  // 0 becomes 1 and 9000 becomes 5000.
  if (const auto at = upper.find("/D"); at != std::string::npos) {
    const double value = std::fabs(std::round(ui::numericValue(std::string_view(upper).substr(at + 2))));
    s.treeCapacity = static_cast<int>(std::clamp(value, 1.0, 5000.0));
  }
  // Comes after /D so that it overrides any capacity given there.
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
  // With /50 on adapter 3 this test fails, and the result is 25 unless /43 was given too.
  if (switches.rows50 && adapter >= 4) return 50;
  if (switches.rows43 && adapter >= 3) return 43;
  return 25;
}

}  // namespace environment
