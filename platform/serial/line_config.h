// termios set-up of a serial line: raw mode, word length, parity, stop bits,
// CTS/RTS, and the speed: the standard rates through termios, the others
// (2000 and 3600 of the Baud list, or any rate a profile names) through the
// Linux arbitrary-rate interface.
#pragma once

#include <string>

#include "platform/serial/serial_port.h"

namespace platform::serial {

// Configures the open line; false with a reason in `error` when the device
// refuses. A speed of 0 keeps the line's rate.
bool configureLine(int fd, const LineSettings& settings, std::string& error);

// The standard termios rate constant for bits per second, or 0 when the rate
// needs the arbitrary-rate interface.
unsigned standardSpeedCode(long bitsPerSecond);

// Sets an arbitrary rate on both directions (termios2); false on failure.
bool setArbitrarySpeed(int fd, long bitsPerSecond);

}  // namespace platform::serial
