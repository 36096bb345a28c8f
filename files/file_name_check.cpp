/*
 * Checks a typed file name for refused characters and reports a bad one through a callback. An
 * empty name passes.
 */
#include "files/file_name_check.h"

namespace files {

namespace {
constexpr std::string_view kRefused = ".(){}@#$%^&!-_'~";
constexpr std::size_t kLongestExtension = 4;
}  // namespace

bool isAcceptableFileName(std::string_view name) {
  if (!name.empty() && name.back() == '\\') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // A dot passes with at most four characters after it: "A.HTML" is accepted, "A.BACKUP" refused
    // because six follow.
    if (c == '.' && name.size() - i - 1 <= kLongestExtension) continue;
    // The cast keeps characters from 128 up from counting as negative control codes.
    if (static_cast<unsigned char>(c) < 32 || kRefused.find(c) != std::string_view::npos) return false;
  }
  return true;
}

bool checkFileName(std::string_view name, const std::function<void(std::string_view message)>& complain) {
  if (isAcceptableFileName(name)) return true;
  if (complain) complain(kIllegalFileName);
  return false;
}

}  // namespace files
