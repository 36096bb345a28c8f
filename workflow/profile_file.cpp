#include "workflow/profile_file.h"

#include <array>

#include "files/file_lookup.h"
#include "platform/dos/file.h"
#include "platform/dos/file_replacement.h"
#include "program/menu_sets.h"
#include "workflow/stored_text.h"

namespace workflow {

namespace {

using platform::dos::File;

// The settings a profile file carries, in the order they are written; a
// line ends after every sixth number of a range.
struct SettingRange {
  int first;
  int last;
};
constexpr std::array kSettingRanges = {SettingRange{1, 64}, SettingRange{85, 200}};
// Entries 19 to 36, the profile records themselves, are left out, so reading a profile file does
// not touch the list of profiles.
constexpr std::array kStringRanges = {SettingRange{1, 18}, SettingRange{38, 50}};
constexpr int kDroppedSetting =
    program::setting::kSelectedProfile;  // written, but the selection stays the caller's
constexpr int kEmptyLines = 2;

// The drive the error messages name.
std::string device(WorkflowContext& context, std::string_view path) {
  return terminal::driveOf(context.files.drives, path);
}

std::string readWholeFile(WorkflowContext& context, const std::string& path) {
  auto file = File::open(context.files.drives, path, File::Mode::Read);
  if (!context.files.errors.check(file.status(), device(context, path))) return {};
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    auto count = file->read(buffer.data(), buffer.size());
    // A read error ends the loop with the text so far, and readProfileText then fills what it can.
    if (!context.files.errors.check(count.status(), device(context, path))) break;
    if (*count == 0) break;
    text.append(buffer.data(), *count);
  }
  return text;
}

// Replaced whole: a failed write keeps the old file and says why, naming
// it; the session goes on (a home that cannot be written is no reason to
// lose it). True when written.
bool writeContextFile(WorkflowContext& context, std::string_view path) {
  const std::string text = profileFileText(context.settings(), context.strings());
  const platform::dos::Status written = platform::dos::replaceFile(context.files.drives, path, text);
  if (!written) terminal::reportFileError(context.terminal, written.error(), path);
  return static_cast<bool>(written);
}

bool fileExists(WorkflowContext& context, std::string_view path) {
  return files::lookUpFile(context.files, files::ScanKind::Files, path);
}

}  // namespace

std::string profileFileName(std::string_view home, int n) {
  const std::string digits = (n < 10 ? "0" : "") + std::to_string(n);
  return std::string(home) + "\\KORVIDAN.U" + digits;
}

std::string profileFileText(const program::SettingsTable& settings, const program::StringTable& strings) {
  std::string text;
  for (const SettingRange& range : kSettingRanges) {
    int onLine = 0;
    for (int s = range.first; s <= range.last; ++s) {
      text += numberZone(settings[s]);
      // Line 11 runs on across the two ranges: its count started with 61.
      const bool lastOfFirstRange = &range == &kSettingRanges[0] && s == range.last;
      if (++onLine == kNumbersPerLine || (s == range.last && !lastOfFirstRange)) {
        text += kLineEnd;
        onLine = 0;
      }
    }
  }
  for (int i = 0; i < kEmptyLines; ++i) text += kLineEnd;
  for (const SettingRange& range : kStringRanges)
    for (int entry = range.first; entry <= range.last; ++entry) text += entryLine(strings, entry);
  return text;
}

void readProfileText(std::string_view text, program::SettingsTable& settings, program::StringTable& strings) {
  StoredTextReader reader(text);
  for (const SettingRange& range : kSettingRanges) {
    for (int s = range.first; s <= range.last; ++s) {
      std::int16_t value = 0;
      // Stops at the first value that cannot be read; later settings and all strings keep what
      // they held.
      if (!reader.number(value)) return;
      if (s != kDroppedSetting) settings[s] = value;
    }
  }
  for (int i = 0; i < kEmptyLines; ++i) {
    int dropped = 0;
    // Each blank line is read as one number and thrown away, which keeps the reader in step with
    // the writer.
    if (!reader.number(dropped)) return;
  }
  for (const SettingRange& range : kStringRanges)
    for (int entry = range.first; entry <= range.last; ++entry)
      for (int field = 1; field <= program::StringTable::kFields; ++field)
        if (!reader.field(strings.field(entry, field))) return;
}

bool saveProfileFile(WorkflowContext& context, int n) {
  return writeContextFile(context, profileFileName(context.home(), n));
}

void loadProfileFile(WorkflowContext& context, int n) {
  const std::string path = profileFileName(context.home(), n);
  // A file that could not be made leaves the tables as they are.
  if (fileExists(context, path) || writeContextFile(context, path))
    readProfileText(readWholeFile(context, path), context.settings(), context.strings());
  reopenSerialPort(context);
  // Loading the main set works the derived names out (its mainSetPassed
  // hook); with another set loaded they are worked out here.
  if (context.menus().menuSet == ui::kMainSet)
    program::LoadMenuSet(context.menus(), context.settings(), context.strings(), program::kLoadStates, 0);
  else
    updateDerivedNames(context);
}

void moveProfileFile(WorkflowContext& context, std::string_view from, std::string_view to) {
  platform::dos::Drives& drives = context.files.drives;
  // DOS does not rename onto an existing name, so the target is deleted first; from and to must
  // therefore differ.
  if (fileExists(context, to))
    context.files.errors.check(platform::dos::deleteFile(drives, to), device(context, to));
  // A missing source is written from the current tables, to give the rename a file to move.
  if (!fileExists(context, from)) writeContextFile(context, from);
  context.files.errors.check(platform::dos::renameFile(drives, from, to), device(context, from));
}

}  // namespace workflow
