/*
 * Formats memory as hex lines of up to 16 bytes, each headed by its address.
 */
#include "memory_dump.h"

#include <cstdio>

namespace boardsim {

namespace {

constexpr std::size_t kBytesPerLine = 16;

}  // namespace

std::string dumpLines(const Memory& memory, std::uint16_t address, std::size_t count) {
  std::string text;
  char hex[8];
  for (std::size_t done = 0; done < count; done += kBytesPerLine) {
    const auto lineAddress = static_cast<std::uint16_t>(address + done);
    std::snprintf(hex, sizeof hex, "%04X ", static_cast<unsigned>(lineAddress));
    text += hex;
    for (std::size_t i = done; i < count && i < done + kBytesPerLine; ++i) {
      // Wraps at the end of memory: 4 bytes from $FFFE are those at $FFFE, $FFFF, $0000 and $0001.
      std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned>(memory[(address + i) % kMemorySize]));
      text += hex;
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace boardsim
