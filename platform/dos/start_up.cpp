#include "platform/dos/start_up.h"

#include <filesystem>

namespace platform::dos {

std::string hostStartDirectory() { return std::filesystem::current_path().string(); }

std::string hostStartDirectory(std::error_code& error) {
  return std::filesystem::current_path(error).string();
}

std::string homeDirectory(const Drives& drives) {
  std::string home = drives.currentPath(drives.defaultDrive());
  if (home.back() == '\\') home.pop_back();
  return home;
}

int countDrives(Drives& drives, ErrorHandler& errors) {
  ErrorHandler::Quiet quiet(errors);
  int count = 2;
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const std::string current = drives.currentPath(letter);
    errors.clearLastError();
    errors.trap(drives.changeDirectory(std::string(1, letter) + ":\\").error());
    if (errors.lastError() == number(DosError::PathNotFound)) break;
    // Putting back the directory just left; should that fail, the drive
    // stays at its root and the count is the same.
    if (errors.lastError() == 0) (void)drives.changeDirectory(current);
    count = letter - 'A' + 1;
  }
  errors.clearLastError();
  return count;
}

}  // namespace platform::dos
