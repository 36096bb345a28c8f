// The facts start-up takes from DOS: the directory it started in, the home
// directory and the drive count.
//
// The home directory is the default drive and its current directory at
// start-up, without a trailing backslash ("C:" for a drive's root). The
// drive count enters the root of C:, D:, ... under a quiet handler and stops
// at the first letter that fails with "path not found" (76), an unmapped
// letter; another failure (a mapped directory that is absent reports "disk
// not ready") does not end the count. Each drive keeps its current
// directory.
#pragma once

#include <string>
#include <system_error>

#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"

namespace platform::dos {

std::string homeDirectory(const Drives& drives);

// The host directory the program was started in, which becomes C: (the
// home directory) when the drive map does not place it on another drive.
// Throws std::filesystem::filesystem_error when it is gone; the second form
// sets `error` instead (and answers an empty path), for a caller that
// tells the user the system's own reason.
std::string hostStartDirectory();
std::string hostStartDirectory(std::error_code& error);

// The number of the last drive letter before the first that cannot be
// entered (A = 1, C = 3).
int countDrives(Drives& drives, ErrorHandler& errors);

}  // namespace platform::dos
