#pragma once
// The command line of boardsim: a table of options, each with its help
// line, parsed into Options; the usage text is made from the same table.
#include <cstddef>
#include <string>

#include "personality.h"

namespace boardsim {

struct Options {
  bool help = false;
  bool echo = true;
  std::string prompt = ">";
  unsigned busyMs = 0;
  std::size_t floodBytes = 4096;
  bool floodNow = false;
  std::string linkPath;
  std::string dumpPath;
  std::string logPath;
  BoardKind board = BoardKind::m6800;
  double speedMhz = 2.0;  // 0: as fast as it can
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParsedOptions parseOptions(int argc, const char* const* argv);
std::string usageText();

}  // namespace boardsim
