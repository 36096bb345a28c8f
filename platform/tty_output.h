// Writing to the terminal's descriptor and reading terminfo strings: shared
// by the curses backend, its cursor writer and the signal-time restore.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes all of `text` (retrying after signals) or stops at the first
// error. Only write(2): safe in a signal handler.
void writeAll(int fd, std::string_view text);

// The xterm window-size request (CSI 8 ; lines ; columns t): a terminal
// that allows it resizes its window; others ignore it.
std::string windowSizeRequest(int height, int width);

// The terminfo string capability `name` of the current terminal, or
// nullptr where the entry has none.
const char* capability(const char* name);

}  // namespace platform
