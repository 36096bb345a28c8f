// Scan directory and Scan to array: the names a DOS pattern finds, of one
// kind. Directories are entries whose attribute is exactly 10h; files are
// plain files (20h or 00h), so read-only, hidden and system files are
// never listed. Each name is blank-padded to the 12 cells of the DOS
// transfer area (a longer host name is kept whole).
//
// Result code: 0 when at least one entry was taken, -1 when none was,
// 1 when the pattern's drive cannot be entered (nothing searched), and any
// other value the DOS error that ended the search (76 path not found).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_context.h"

namespace files {

enum class ScanKind { Directories = 1, Files = 2 };

struct ScanResult {
  int count = 0;
  int code = -1;
  std::vector<std::string> names;  // count names (none when counting only)
};

ScanResult scanDirectory(FileContext& context, std::string_view pattern, ScanKind kind, bool countOnly);

// Counts first; when the result code is 0 scans again into names sized
// count + drive count + 1 (the file selector puts its drives behind them).
ScanResult scanToArray(FileContext& context, std::string_view pattern, ScanKind kind);

}  // namespace files
