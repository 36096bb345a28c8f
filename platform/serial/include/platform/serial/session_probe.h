// Whether a pseudo-terminal is some session's controlling terminal, asked
// of the kernel itself instead of read from every process's stat file.
//
// The kernel's own rule answers it: a session leader without a terminal
// that opens a terminal no session controls gets it as its controlling
// terminal, and one that another session controls it does not get. A
// short-lived child makes itself such a leader, opens the device and asks
// whose terminal it now is; it gives the terminal up again before it ends,
// so the line keeps its modes, its waiting input and its other users. The
// cost is one short-lived child, whatever the number of processes.
//
// Only for pseudo-terminals: opening a real port raises its modem lines,
// and a real terminal given up at exit is hung up.
#pragma once

#include <string>

#include "platform/serial/device_identity.h"

namespace platform::serial {

// Controlling or Free; Unknown when the child could not tell (the device
// would not open, the child could not be made), and the process table must
// be read instead.
TerminalVerdict askKernelAboutTerminal(const std::string& path);

}  // namespace platform::serial
