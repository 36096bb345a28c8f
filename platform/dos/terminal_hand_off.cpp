/*
 * Pairs each suspend of the screen with one resume, using lent_ to ignore repeated calls.
 */
#include "platform/dos/terminal_hand_off.h"

namespace platform::dos {

void TerminalHandOff::lend() {
  if (lent_ || pc_ == nullptr) return;
  pc_->flush();
  pc_->suspend();
  lent_ = true;
}

void TerminalHandOff::commandDone() {
  if (!lent_ || holds_ > 0) return;
  pc_->resume();
  lent_ = false;
}

}  // namespace platform::dos
