/*
 * Answers whether a drive, file or directory named by the user exists, and replaces a directory
 * that cannot be used by the home directory.
 */
#include "files/file_lookup.h"

#include <cctype>

#include "platform/dos/program_search.h"

namespace files {

bool lookUpFile(FileContext& context, ScanKind kind, std::string_view name) {
  // Two characters are taken as a drive: "C:" gives 3 and is found when driveCount is at least 3.
  if (name.size() == 2) {
    const int letter = std::toupper(static_cast<unsigned char>(name.front())) - 'A' + 1;
    return letter >= 1 && letter <= context.driveCount;
  }
  const std::string full = name.find(':') == std::string_view::npos ? context.homeDirectory + std::string(name)
                                                                      : std::string(name);
  if (scanDirectory(context, full, kind, true).count > 0) return true;
  if (kind == ScanKind::Files && platform::dos::findProgram(context.drives, full, "")) return true;
  // The host's own path is searched for bare file names alone, as the last resort.
  if (name.find('\\') != std::string_view::npos || kind != ScanKind::Files) return false;
  return platform::dos::programOnHostPath(name).has_value();
}

std::string directoryOrHome(FileContext& context, const std::string& directory) {
  // A directory without a plain file scans as -1, so it too falls back to the home directory.
  if (scanDirectory(context, directory + "*.*", ScanKind::Files, true).code != 0) return context.homeDirectory + "\\";
  return directory;
}

}  // namespace files
