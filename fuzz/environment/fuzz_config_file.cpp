// KORVIDAN.CNF may be edited by hand or cut short: any bytes must read
// without a crash, and what was read must write back and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "environment/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  program::SettingsTable settings;
  program::StringTable strings;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!environment::readConfiguration(bytes, settings, strings)) return 0;

  // What was read writes back whole and reads back the same.
  const std::string again = environment::configurationText(settings, strings);
  program::SettingsTable settings2;
  program::StringTable strings2;
  environment::ConfigurationExtent extent;
  if (!environment::readConfiguration(again, settings2, strings2, &extent) || !extent.whole() ||
      !(settings == settings2))
    std::abort();
  return 0;
}
