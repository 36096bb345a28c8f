// KORVIDAN.CNF may be edited by hand or cut short: any bytes must read
// without a crash, and what was read must write back and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "environment/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ui::SettingsTable settings;
  ui::StringTable strings;
  if (!environment::readConfiguration(in, settings, strings)) return 0;

  std::istringstream again(environment::configurationText(settings, strings));
  ui::SettingsTable settings2;
  ui::StringTable strings2;
  if (!environment::readConfiguration(again, settings2, strings2) || !(settings == settings2)) std::abort();
  return 0;
}
