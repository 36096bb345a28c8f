#include "environment/config_file.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "files/stored_text.h"
#include "platform/dos/file.h"

namespace environment {

using platform::dos::DosError;
using platform::dos::Status;

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The directory the file lies in, as DOS tells "path not found" from "file not found".
bool directoryExists(const std::string& hostPath) {
  const std::filesystem::path path(hostPath);
  std::error_code ec;
  return std::filesystem::is_directory(path.has_parent_path() ? path.parent_path() : ".", ec);
}

}  // namespace

void writeConfiguration(std::ostream& out, const ui::SettingsTable& settings,
                        const ui::StringTable& strings) {
  for (int number = 1; number <= ui::SettingsTable::kCount; ++number) {
    out << files::numberZone(settings[number]);
    if (number % kNumbersPerLine == 0 || number == ui::SettingsTable::kCount) out << kCrLf;
  }
  out << kConfigMarkerLine << kCrLf << kCrLf;
  for (int entry = 1; entry <= ui::StringTable::kEntries; ++entry) {
    for (int field = 1; field <= ui::StringTable::kFields; ++field) {
      out << '"' << files::storableField(strings.field(entry, field)) << '"';
    }
    out << kCrLf;
  }
}

std::string configurationText(const ui::SettingsTable& settings, const ui::StringTable& strings) {
  std::ostringstream out;
  writeConfiguration(out, settings, strings);
  return out.str();
}

Status readConfiguration(std::istream& in, ui::SettingsTable& settings, ui::StringTable& strings) {
  std::string word;
  for (int number = 1; number <= ui::SettingsTable::kCount; ++number) {
    if (!files::nextStoredNumberWord(in, word)) return {};
    if (Status parsed = files::parseStoredNumber(word, settings[number]); !parsed) return parsed;
  }
  files::skipStoredLine(in);  // the line end after the last number
  files::skipStoredLine(in);  // the marker line
  files::skipStoredLine(in);  // the empty line
  std::string line;
  for (int entry = 1; entry <= ui::StringTable::kEntries && std::getline(in, line); ++entry) {
    files::readQuotedFields(line, strings, entry);
  }
  return {};
}

Status loadConfiguration(const std::string& hostPath, ui::SettingsTable& settings, ui::StringTable& strings) {
  if (!directoryExists(hostPath)) return DosError::PathNotFound;

  auto file = platform::dos::File::openHost(hostPath, platform::dos::File::Mode::Read);
  if (!file) return file.error();
  std::string text;
  char buffer[8192];
  for (;;) {
    auto count = file->read(buffer, sizeof buffer);
    if (!count) return count.error();
    if (*count == 0) break;
    text.append(buffer, *count);
  }
  std::istringstream in(text);
  return readConfiguration(in, settings, strings);
}

Status saveConfiguration(const std::string& hostPath, const ui::SettingsTable& settings,
                         const ui::StringTable& strings) {
  if (!directoryExists(hostPath)) return DosError::PathNotFound;
  auto file = platform::dos::File::openHost(hostPath, platform::dos::File::Mode::Create);
  if (!file) return file.error();
  if (Status written = file->write(configurationText(settings, strings)); !written) return written;
  return file->close();
}

}  // namespace environment
