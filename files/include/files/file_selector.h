// The file selector: a scrolling list of the drives, the subdirectories and
// the files of one directory, through which the user walks to one file.
//
// The list holds the drive entries ("    [-A-]" up to the drive count),
// then the directories, sorted, each with a backslash (the "." entry left
// out, ".." kept), then the files matching the filter, sorted; hidden and
// read-only files are never listed. Choosing a drive moves to its root,
// unless the drive cannot be entered (the error handler says why, "Disk in
// A: not ready" for a letter nothing is mapped to, and the list stays);
// choosing a directory moves into it, ".." one level up.
// Choosing a file ends the walk with its full DOS path; Escape ends it with
// an empty answer. Row 1 shows the directory (and the label, when there is
// one) while the list runs; the whole screen is saved before and restored
// after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_context.h"
#include "ui/toolkit.h"

namespace files {

inline constexpr std::string_view kSelectorHint =
    "UP/DN Arrow keys to select file or subdirectory, ENTER to keep";

// Where the walk starts, what it lists and what row 1 says.
struct FileRequest {
  std::string directory;  // a DOS directory ending with a backslash ("C:\SRC\")
  std::string filter;     // the files listed ("*.*", "*.S19")
  std::string label;      // shown at row 1, column 67; none when empty
};

// The full DOS path of the chosen file, or empty after Escape.
std::string browseForFile(ui::Toolkit& tk, FileContext& context, const FileRequest& request);

// The list entries of one directory: the drives first, one per drive letter.
std::vector<std::string> selectorEntries(FileContext& context, const std::string& directory,
                                         const std::string& filter);

// "C:\SRC\LIB\" gives "C:\SRC\"; a root stays as it is.
std::string parentDirectory(std::string_view directory);

// The directory as row 1 shows it in its 66 columns: a directory that does
// not fit there, or that is longer than 70 characters together with the
// filter, is cut from its end and marked with "... \".
std::string selectorPathLine(std::string_view directory, std::string_view filter);

// That line written at row 1, columns 1 to 66, in BRIGHT WHITE on BLACK.
void showDirectoryLine(ui::Toolkit& tk, std::string_view directory, std::string_view filter);

}  // namespace files
