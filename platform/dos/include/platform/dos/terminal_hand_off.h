// The terminal lent to outside programs and to the output of commands.
//
// The first time a command writes to the terminal or starts a program,
// the screen backend is suspended (Pc::suspend); when the command line is
// done it is resumed, which redraws the screen from video memory. Lines
// that only change a drive or a directory therefore never touch the
// screen. A Hold keeps the terminal lent across several command lines (the
// five commands of one tool run), so the screen does not flicker between
// them. Without a Pc (the launcher) the terminal is simply ours.
#pragma once

#include "platform/pc.h"

namespace platform::dos {

class TerminalHandOff {
 public:
  explicit TerminalHandOff(Pc* pc) : pc_(pc) {}

  // Before anything reaches the terminal.
  void lend();
  // After a command line: takes the terminal back unless a Hold is alive.
  void commandDone();

  class Hold {
   public:
    explicit Hold(TerminalHandOff& handOff) : handOff_(handOff) { ++handOff_.holds_; }
    ~Hold() {
      --handOff_.holds_;
      handOff_.commandDone();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    TerminalHandOff& handOff_;
  };

 private:
  Pc* pc_;
  bool lent_ = false;
  int holds_ = 0;
};

}  // namespace platform::dos
