// What the file services share: the DOS drives, the program-wide error
// handler, the home directory and drive count of start-up and the current
// drive that every directory scan refreshes. The environment owns one and
// hands it by reference to the services and the file screens.
#pragma once

#include <string>

#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"

namespace files {

struct FileContext {
  platform::dos::Drives& drives;
  platform::dos::ErrorHandler& errors;
  std::string homeDirectory;  // "C:" or "C:\WORK": no trailing backslash
  int driveCount = 3;         // the last drive letter that can be entered (C = 3)
  std::string currentDrive = "C:";
};

}  // namespace files
