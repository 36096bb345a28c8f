// The names the file screens list from one directory scan: trimmed of the
// scan's padding and sorted, without the host names that a DOS path could
// not name again (a backslash, wildcards, control codes, leading blanks),
// so every listed name can be opened by the path built from it.
#pragma once

#include <string>
#include <vector>

#include "files/directory_scan.h"
#include "files/file_context.h"

namespace files {

std::vector<std::string> listedNames(FileContext& context, const std::string& pattern, ScanKind kind);

// The text without leading and trailing blanks.
std::string trimmedText(std::string_view text);

}  // namespace files
