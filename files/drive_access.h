// Drive access: can the drive a path names be entered? It enters the drive's
// root and then the home directory again; a failure goes through the error
// handler (which shows "Disk in D: not ready" and the like, and stays
// silent for a drive that does not exist) and is then cleared. As in DOS,
// the tested drive's current directory becomes its root. A path without a
// drive is on the default drive.
#pragma once

#include <string_view>

#include "files/file_context.h"

namespace files {

// 0 when the drive can be entered (and always when the home directory is
// empty), -1 otherwise or when the path is empty or begins with ".".
int testDrive(FileContext& context, std::string_view path);

// Test drive for a drive the user chose from a selector's list: a letter
// with no directory mapped behind it (A: and B:, which the list always
// shows) is reported as a drive without a disk, "Disk in A: not ready",
// instead of failing silently as a drive that does not exist.
int testChosenDrive(FileContext& context, std::string_view drive);

}  // namespace files
