// Where a command writes: a descriptor, and whether it is the terminal
// (then the terminal is lent first, see terminal_hand_off.h).
#pragma once

#include <string_view>

#include "platform/dos/terminal_hand_off.h"

namespace platform::dos {

class CommandOutput {
 public:
  CommandOutput(int fd, bool terminal, TerminalHandOff& handOff) : fd_(fd), terminal_(terminal), handOff_(handOff) {}

  int fd() const { return fd_; }
  bool terminal() const { return terminal_; }
  void write(std::string_view text);
  void line(std::string_view text);

 private:
  int fd_;
  bool terminal_;
  TerminalHandOff& handOff_;
};

}  // namespace platform::dos
