#include "log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "monitor_text.h"

namespace boardsim {

LogFile::LogFile(const std::string& path, std::string_view what) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0)
    throw std::system_error(errno, std::generic_category(),
                            "cannot create the " + std::string(what) + " " + path);
}

LogFile::~LogFile() { ::close(fd_); }

void LogFile::record(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string portWriteLine(const PortWrite& write) {
  return "cycle " + std::to_string(write.cycle) + " PORT" + std::string(1, write.port) + "=$" +
         hexText(write.value, 2);
}

std::string portWriteLines(const std::vector<PortWrite>& writes) {
  std::string lines;
  for (const PortWrite& write : writes) lines += portWriteLine(write) + "\n";
  return lines;
}

}  // namespace boardsim
