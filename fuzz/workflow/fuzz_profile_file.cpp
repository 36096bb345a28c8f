// A profile file KORVIDAN.Unn may be cut short or edited by hand: any bytes
// must read without a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "workflow/profile_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto settings = std::make_unique<program::SettingsTable>();
  auto strings = std::make_unique<program::StringTable>();
  workflow::readProfileText(std::string_view(reinterpret_cast<const char*>(data), size), *settings, *strings);
  return 0;
}
