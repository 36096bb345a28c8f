/*
 * Empties the file on opening and then passes the bytes to write() with no buffer in between.
 */
#include "receive_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace boardsim {

ReceiveLog::ReceiveLog(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot create the log file " + path);
}

ReceiveLog::~ReceiveLog() { ::close(fd_); }

void ReceiveLog::record(std::string_view bytes) {
  // write() may take just a part, so the rest is tried again; an error other than EINTR drops it.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace boardsim
