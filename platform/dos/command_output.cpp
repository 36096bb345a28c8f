#include "command_output.h"

#include <unistd.h>

#include <cerrno>

namespace platform::dos {

void CommandOutput::write(std::string_view text) {
  if (terminal_) handOff_.lend();
  while (!text.empty()) {
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a closed pipe or a full disk: DOS commands carried on
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void CommandOutput::line(std::string_view text) {
  write(text);
  write("\n");
}

}  // namespace platform::dos
