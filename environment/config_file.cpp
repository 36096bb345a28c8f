/*
 * Converts the settings and string tables to one text and back, and moves that text to and from
 * the disk. Each way of reading ends in the string_view overload, which fills the caller's tables
 * in place as it goes and counts how far it came. Saving builds the complete text in memory before
 * the file is replaced. Writer and reader must agree on the order of the sections, since the
 * reader finds the entries by counting lines, not by looking for the marker.
 */
#include "config_file.h"

#include <istream>
#include <iterator>

#include "platform/dos/file.h"
#include "platform/dos/file_replacement.h"
#include "workflow/stored_text.h"

namespace environment {

using platform::dos::DosError;
using platform::dos::Status;

namespace {

// Read and End are no errors and give a success status; the reader deals with End before it calls
// this.
Status numberError(workflow::NumberWord word) {
  switch (word) {
    case workflow::NumberWord::TooLarge:
      return DosError::Overflow;
    case workflow::NumberWord::NotANumber:
      return DosError::TypeMismatch;
    case workflow::NumberWord::Read:
    case workflow::NumberWord::End:
      break;
  }
  return {};
}

}  // namespace

std::string configurationText(const program::SettingsTable& settings, const program::StringTable& strings) {
  std::string text;
  for (int number = 1; number <= program::SettingsTable::kCount; ++number) {
    text += workflow::numberZone(settings[number]);
    // The second test closes the last line, which is not full: 200 settings at six to a line leave
    // two over.
    if (number % workflow::kNumbersPerLine == 0 || number == program::SettingsTable::kCount)
      text += workflow::kLineEnd;
  }
  // These line ends match the three skipLine calls of the reader; a line added or dropped here
  // would shift every entry.
  text += kConfigMarkerLine;
  text += workflow::kLineEnd;
  text += workflow::kLineEnd;
  for (int entry = 1; entry <= program::StringTable::kEntries; ++entry)
    text += workflow::entryLine(strings, entry);
  return text;
}

Status readConfiguration(std::string_view text, program::SettingsTable& settings,
                         program::StringTable& strings, ConfigurationExtent* extent) {
  ConfigurationExtent found;
  // Every return passes through here, so the extent is filled on errors too. The caller may pass
  // null.
  const auto done = [&](Status status) {
    if (extent) *extent = found;
    return status;
  };
  workflow::StoredTextReader reader(text);
  for (int number = 1; number <= program::SettingsTable::kCount; ++number) {
    const workflow::NumberWord word = reader.separatedNumber(settings[number]);
    // Running out of numbers counts as success; the shortfall shows just in the extent, with
    // entries still 0.
    if (word == workflow::NumberWord::End) return done({});
    if (word != workflow::NumberWord::Read) return done(numberError(word));
    found.settings = number;
  }
  reader.skipLine();  // the line end after the last number
  reader.skipLine();  // the marker line
  reader.skipLine();  // the empty line
  std::string line;
  for (int entry = 1; entry <= program::StringTable::kEntries && reader.lineToLineFeed(line); ++entry) {
    const std::vector<std::string> fields = workflow::quotedFields(line, program::StringTable::kFields);
    // Fields count from 1, hence k + 1. A line with fewer fields leaves the others of that entry
    // unchanged, yet the entry still counts as found.
    for (std::size_t k = 0; k < fields.size(); ++k) strings.field(entry, static_cast<int>(k) + 1) = fields[k];
    found.entries = entry;
  }
  return done({});
}

Status readConfiguration(std::istream& in, program::SettingsTable& settings, program::StringTable& strings,
                         ConfigurationExtent* extent) {
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return readConfiguration(text, settings, strings, extent);
}

Status loadConfiguration(const platform::dos::Drives& drives, std::string_view path,
                         program::SettingsTable& settings, program::StringTable& strings,
                         ConfigurationExtent* extent) {
  const platform::dos::Result<std::string> text = platform::dos::readWholeFile(drives, path);
  // Returns before the extent is written, so the caller's value stays as it was.
  if (!text) return text.error();
  return readConfiguration(*text, settings, strings, extent);
}

Status saveConfiguration(const platform::dos::Drives& drives, std::string_view path,
                         const program::SettingsTable& settings, const program::StringTable& strings) {
  return platform::dos::replaceFile(drives, path, configurationText(settings, strings));
}

}  // namespace environment
