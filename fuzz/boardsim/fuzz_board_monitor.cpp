// What arrives on the board's line is outside input: any bytes, broken
// S-records included, must be answered without a crash or a write outside
// the board's memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "monitor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  boardsim::MonitorSettings settings;
  settings.floodBytes = 64;
  boardsim::Monitor monitor(settings);
  monitor.receive(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
