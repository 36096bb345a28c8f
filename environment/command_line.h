// The switches of korvidan's command line.
//
// The whole line is upper-cased and searched for each switch anywhere in it:
// switches need no blanks between them and still count inside a longer
// word, and their order does not matter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace environment {

struct StartupSwitches {
  int treeCapacity = 500;   // /D<n>, limited to 1..5000; *ET* makes it 50
  int treePageSize = 300;   // 50 with *ET*
  bool monochrome = false;  // /BW: monochrome colour mapping
  bool lcd = false;         // /LCD
  bool noAboutBox = false;  // /RS
  bool ignoreMouse = false; // /IM
  bool liteMode = false;    // /LM
  bool rows43 = false;      // /43
  bool rows50 = false;      // /50
  bool unsortedTree = false;  // /NS
};

StartupSwitches parseCommandLine(std::string_view line);

// --help (or /?) and --version are answered on standard output before the
// terminal is taken, and the program ends. Only a whole argument counts, so
// no switch found inside a longer word changes meaning.
enum class InfoRequest { none, help, version };
InfoRequest infoRequest(const std::vector<std::string>& arguments);
std::string usageText();
std::string versionText();

// 43 rows need an EGA or VGA (adapter 3 or 4), 50 rows a VGA; 50 wins.
int chooseScreenRows(const StartupSwitches& switches, int adapter);

}  // namespace environment
