#include "files/file_lookup.h"

#include <cctype>
#include <cstdlib>

#include "platform/dos/program_search.h"

namespace files {

namespace {

bool foundOnHostPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  for (const std::string& directory : platform::dos::hostPathDirectories(path ? path : "")) {
    if (platform::dos::programInHostDirectory(directory, name)) return true;
  }
  return false;
}

}  // namespace

bool lookUpFile(FileContext& context, ScanKind kind, std::string_view name) {
  if (name.size() == 2) {
    const int letter = std::toupper(static_cast<unsigned char>(name.front())) - 'A' + 1;
    return letter >= 1 && letter <= context.driveCount;
  }
  const std::string full = name.find(':') == std::string_view::npos ? context.homeDirectory + std::string(name)
                                                                      : std::string(name);
  if (scanDirectory(context, full, kind, true).count > 0) return true;
  if (kind == ScanKind::Files && platform::dos::findProgram(context.drives, full, "")) return true;
  if (name.find('\\') != std::string_view::npos || kind != ScanKind::Files) return false;
  return foundOnHostPath(name);
}

std::string directoryOrHome(FileContext& context, const std::string& directory) {
  if (scanDirectory(context, directory + "*.*", ScanKind::Files, true).code != 0) return context.homeDirectory + "\\";
  return directory;
}

}  // namespace files
