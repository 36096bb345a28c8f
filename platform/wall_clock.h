// The PC's clocks from the host's: BIOS ticks (18.2 Hz since local
// midnight) and the time of day come from the wall clock in the local time
// zone; the input decoder's ESC delay and the frame pacing use a steady
// millisecond clock that never jumps.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Seconds since local midnight, with fractions.
double secondsSinceLocalMidnight();
std::tm localNow();
// BIOS ticks for a time of day: ticks since midnight at 1193182 / 65536 Hz.
std::uint32_t biosTicks(double secondsSinceMidnight);
// A steady clock in milliseconds.
std::int64_t steadyMilliseconds();

}  // namespace platform
