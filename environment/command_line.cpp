#include "command_line.h"

#include "about_box.h"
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

InfoRequest infoRequest(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "/?") return InfoRequest::help;
    if (argument == "--version") return InfoRequest::version;
  }
  return InfoRequest::none;
}

std::string usageText() {
  return "Usage: korvidan [switches]\n"
         "       korvidan --help | /? | --version\n"
         "\n"
         "The KORVIDANE environment: a menu bar over a serial terminal to a board.\n"
         "Start it in a home directory, which holds KORVIDAN.CNF; make one with\n"
         "  korvidane-setup DIR && cd DIR && korvidan\n"
         "The terminal must be at least 80 columns by 25 rows.\n"
         "\n"
         "Switches, in any case and order, with or without blanks between them:\n"
         "  /D<n>   tree capacity: at most n directories (1 to 5000, default 500)\n"
         "  *ET*    tree capacity 50 and 50 lines per path-selector page\n"
         "  /NS     keep the directory tree in the host's order\n"
         "  /BW     monochrome colours      /LCD   colours for an LCD display\n"
         "  /RS     no About box at start-up\n"
         "  /IM     no mouse\n"
         "  /LM     lite mode: tools run through the chain launcher korvchan\n"
         "  /43     43 rows    /50  50 rows (the terminal must be that tall)\n"
         "  --help, /?  this text     --version  the version\n"
         "\n"
         "More: man korvidan, and Help > Help Index in the environment.\n";
}

std::string versionText() { return "korvidan (" + std::string(kProductName) + ") " KORV_VERSION "\n"; }

int chooseScreenRows(const StartupSwitches& switches, int adapter) {
  // With /50 on adapter 3 this test fails, and the result is 25 unless /43 was given too.
  if (switches.rows50 && adapter >= 4) return 50;
  if (switches.rows43 && adapter >= 3) return 43;
  return 25;
}

}  // namespace environment
