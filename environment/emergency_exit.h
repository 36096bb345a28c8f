// The program-wide error handling of the environment: the handler's
// messages go to the status line (mode -1, shown even when the status line
// is off) followed by a key wait, and its emergency exit closes the serial
// port and the capture file before the handler clears the screen, hands
// the terminal back and ends the process. Nothing is saved on that way out,
// so the tree caches stay valid and the next start counts as resumed.
#pragma once

#include "environment.h"

namespace environment {

void installErrorHandling(Environment& env);

}  // namespace environment
