#pragma once
// A slice of a program's run that cannot flood the host's memory: the
// machine runs in short steps, and the slice ends early once the line holds
// a full queue of output. The cycles left are not run; the host runs the
// next slice once the line has taken the output, as a program waits for
// its serial chip.
#include <cstdint>

#include "machine.h"

namespace boardsim {

Outcome runBounded(Machine& machine, std::uint64_t cycles);

}  // namespace boardsim
