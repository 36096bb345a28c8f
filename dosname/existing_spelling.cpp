#include "dosname/existing_spelling.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace dosname {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool sameDosName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

std::string existingSpelling(const std::string& path) {
  namespace fs = std::filesystem;
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string_view name = std::string_view(path).substr(nameStart);
  std::error_code error;
  if (name.empty() || fs::exists(fs::symlink_status(path, error))) return path;

  const fs::path directory = nameStart == 0 ? fs::path(".") : fs::path(path.substr(0, nameStart));
  std::optional<std::string> best;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end; entry.increment(error)) {
    const std::string candidate = entry->path().filename().string();
    if (sameDosName(candidate, name) && (!best || candidate < *best)) best = candidate;
  }
  return best ? path.substr(0, nameStart) + *best : path;
}

}  // namespace dosname
