/*
 * Translates an errno value into a short message by searching a fixed table from the top.
 */
#include "file_error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace srecconv {

namespace {

struct ErrorText {
  int errnoValue;
  std::string_view text;
};

constexpr std::array kErrorTexts{
    ErrorText{ENOENT, "File not found"},
    ErrorText{ENOTDIR, "Path not found"},
    ErrorText{EACCES, "Permission denied"},
    ErrorText{EPERM, "Permission denied"},
    ErrorText{EISDIR, "Is a directory"},
    ErrorText{ENOSPC, "Disk full"},
    ErrorText{EDQUOT, "Disk quota exceeded"},
    ErrorText{EROFS, "Read-only file system"},
    ErrorText{EIO, "Device I/O error"},
};

}  // namespace

std::string describeFileError(int errnoValue) {
  for (const ErrorText& entry : kErrorTexts) {
    if (entry.errnoValue == errnoValue) return std::string(entry.text);
  }
  // Values without a table row get the C library's own text, so the result also covers errors not
  // foreseen here.
  return std::strerror(errnoValue);
}

}  // namespace srecconv
