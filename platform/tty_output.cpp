#include "tty_output.h"

#include <unistd.h>

#include <cerrno>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace platform {

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string windowSizeRequest(int height, int width) {
  return "\033[8;" + std::to_string(height) + ";" + std::to_string(width) + "t";
}

const char* capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

}  // namespace platform
