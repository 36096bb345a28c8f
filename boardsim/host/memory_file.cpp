/*
 * Writes the memory with one fwrite() and reports the first step that failed.
 */
#include "memory_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace boardsim {

std::string writeMemoryFile(const std::string& path, const Memory& memory) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "cannot create the dump file " + path + ": " + std::strerror(errno);
  const bool written = std::fwrite(memory.data(), 1, memory.size(), file) == memory.size();
  // Kept because fclose() may change errno.
  const int writeErrno = errno;
  // Buffered bytes may fail only at the close, which comes first here so that it happens either
  // way.
  if (std::fclose(file) != 0 || !written) {
    return "cannot write the dump file " + path + ": " + std::strerror(written ? errno : writeErrno);
  }
  return {};
}

}  // namespace boardsim
