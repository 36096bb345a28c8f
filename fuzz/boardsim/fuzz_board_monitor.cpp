// What arrives on the board's line is outside input: any bytes, broken
// S-records and programs put in with MM or LOAD and started with G or T
// included, must be answered without a crash or a write outside the
// board's memory. The first byte picks the board; a running program gets a
// short slice after every byte, as the board's loop gives it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "boardsim/monitor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  boardsim::MonitorSettings settings;
  settings.floodBytes = 64;
  settings.board = (data[0] & 1) != 0 ? boardsim::BoardKind::m68hc11 : boardsim::BoardKind::m6800;
  boardsim::Monitor monitor(settings);
  for (std::size_t i = 1; i < size; ++i) {
    monitor.receive(static_cast<char>(data[i]));
    if (monitor.runnable()) monitor.runSlice(1000);
  }
  return 0;
}
