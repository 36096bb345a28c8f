// KORVIDAN.MAP is written by hand: any text must read without a crash and
// give a map whose every drive and port is a plain string.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/dos/drive_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto reading = platform::dos::parseDriveMap(text, "/home/user/korv", "/home/user");
  for (char letter = 'A'; letter <= 'Z'; ++letter) (void)reading.map.drive(letter).size();
  for (int port = 0; port <= 5; ++port) (void)reading.map.comDevice(port).size();
  return 0;
}
