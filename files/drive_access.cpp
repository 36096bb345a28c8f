#include "drive_access.h"

#include <string>

namespace files {

int testDrive(FileContext& context, std::string_view path) {
  if (context.homeDirectory.empty()) return 0;
  if (path.empty() || path.front() == '.') return -1;
  // A path without a drive is on the default drive.
  const bool namesDrive = path.size() >= 2 && path[1] == ':';
  const std::string drive = std::string(1, namesDrive ? path.front() : context.drives.defaultDrive()) + ":";
  context.errors.check(context.drives.changeDirectory(drive + "\\"), drive);
  const std::string& home = context.homeDirectory;
  context.errors.check(context.drives.changeDirectory(home.size() == 2 ? home + "\\" : home), home.substr(0, 2));
  if (context.errors.lastError() > 0) {
    context.errors.clearLastError();
    return -1;
  }
  return 0;
}

int testChosenDrive(FileContext& context, std::string_view drive) {
  if (!drive.empty() && !context.drives.isMapped(drive.front())) {
    context.errors.trap(platform::dos::DosError::DiskNotReady, std::string(1, drive.front()) + ":");
    context.errors.clearLastError();
    return -1;
  }
  return testDrive(context, drive);
}

}  // namespace files
