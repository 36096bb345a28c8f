#pragma once
// The command line of boardsim: a table of options, each with its help
// line, parsed into Options; the usage text is made from the same table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "personality.h"

namespace boardsim {

// A voltage on an A/D input, as the converter's 8-bit result.
struct AnalogInput {
  int channel;  // 0..7
  std::uint8_t value;
};

struct Options {
  bool help = false;
  bool version = false;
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
  // The board's own firmware: S19 images loaded in this order; none runs
  // boardsim's monitor.
  std::vector<std::string> romPaths;
  std::string portsPath;
  std::vector<AnalogInput> analogInputs;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParsedOptions parseOptions(int argc, const char* const* argv);
std::string usageText();
std::string versionText();

}  // namespace boardsim
