#include "files/directory_scan.h"

#include "drive_access.h"
#include "platform/dos/find.h"

namespace files {

namespace {

namespace attribute = platform::dos::attribute;
using platform::dos::DosError;

constexpr std::size_t kNameCells = 12;

bool taken(std::uint8_t attributes, ScanKind kind) {
  // An exact comparison: a directory that also carries the hidden or system attribute is left out,
  // as are read-only, hidden and system files below.
  if (kind == ScanKind::Directories) return attributes == attribute::kDirectory;
  return attributes == attribute::kArchive || attributes == 0;
}

std::uint8_t searchAttribute(ScanKind kind) {
  return kind == ScanKind::Directories ? attribute::kDirectory : attribute::kArchive;
}

}  // namespace

ScanResult scanDirectory(FileContext& context, std::string_view pattern, ScanKind kind, bool countOnly) {
  ScanResult result;
  if (testDrive(context, pattern) != 0) {
    result.code = 1;
    return result;
  }
  context.currentDrive = std::string(1, context.drives.defaultDrive()) + ":";
  auto search = platform::dos::DirectorySearch::findFirst(context.drives, pattern, searchAttribute(kind));
  DosError ended = search ? DosError::None : search.error();
  while (ended == DosError::None) {
    const platform::dos::DirectoryEntry& entry = search->entry();
    // A DOS search for directories returns ordinary files as well, so each entry is checked again
    // here.
    if (taken(entry.attributes, kind)) {
      ++result.count;
      if (!countOnly) {
        std::string name = entry.name;
        // Short names are padded with blanks to 12 characters, "MAIN.ASM" by four; readers must
        // trim them before comparing.
        if (name.size() < kNameCells) name.resize(kNameCells, ' ');
        result.names.push_back(std::move(name));
      }
    }
    ended = search->findNext().error();
  }
  // Running out of entries is the normal end: 0 with matches, -1 without. Another error gives its
  // DOS number, even after some matches.
  if (ended == DosError::NoMoreFiles) result.code = result.count > 0 ? 0 : -1;
  else result.code = platform::dos::number(ended);
  return result;
}

ScanResult scanToArray(FileContext& context, std::string_view pattern, ScanKind kind) {
  ScanResult counted = scanDirectory(context, pattern, kind, true);
  if (counted.code != 0) return counted;
  ScanResult filled = scanDirectory(context, pattern, kind, false);
  // Five names and 26 drives give 32 strings, the last 27 of them empty.
  filled.names.resize(static_cast<std::size_t>(filled.count + context.driveCount + 1));
  return filled;
}

}  // namespace files
