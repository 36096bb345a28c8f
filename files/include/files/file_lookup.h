// Look up file and Directory or home.
//
// Look up file: a two-character name is a drive, found when its letter is
// not above the drive count. Any other name without ":" is taken relative
// to the home directory (home directory followed directly by the name, so
// such names begin with a backslash) and scanned for the kind. A program
// name with EXE, COM or BAT also finds the host program of the same stem.
// When not found and the name holds no backslash, each directory of the
// host PATH is searched for a program of that name.
//
// Directory or home: the directory when it holds at least one file, else
// the home directory followed by a backslash.
#pragma once

#include <string>
#include <string_view>

#include "files/directory_scan.h"
#include "files/file_context.h"

namespace files {

bool lookUpFile(FileContext& context, ScanKind kind, std::string_view name);

std::string directoryOrHome(FileContext& context, const std::string& directory);

}  // namespace files
