#include "platform/path_prefix.h"

#include <cstdlib>

namespace platform {

std::string PathPrefix::prefixed(const std::string& directory, const std::string& path) {
  if (path.empty()) return directory;
  if (path == directory || path.starts_with(directory + ":")) return path;
  return directory + ":" + path;
}

PathPrefix::PathPrefix(const std::string& hostDirectory) {
  if (hostDirectory.empty()) return;
  if (const char* path = std::getenv("PATH")) before_ = path;
  const std::string wanted = prefixed(hostDirectory, before_.value_or(""));
  if (before_ && wanted == *before_) return;
  changed_ = ::setenv("PATH", wanted.c_str(), 1) == 0;
}

PathPrefix::~PathPrefix() {
  if (!changed_) return;
  if (before_)
    ::setenv("PATH", before_->c_str(), 1);
  else
    ::unsetenv("PATH");
}

}  // namespace platform
