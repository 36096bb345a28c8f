/*
 * Sets or clears the hold that sendable() obeys; queued bytes stay untouched.
 */
#include "output_queue.h"

namespace boardsim {

bool OutputQueue::takeFlowControl(char byte) {
  if (byte == kXoff) {
    stopped_ = true;
  } else if (byte == kXon) {
    stopped_ = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace boardsim
