// The character routines that classic 6800 programs call in the board's
// monitor ROM: INEEE reads a character into A (waiting for one, echoing
// it, parity bit cleared, B and X kept) and OUTEEE sends A (every register
// kept).
#include <array>

#include "routines.h"

namespace boardsim {

namespace {

constexpr std::array kRoutines{
    Routine{0xE1AC, "INEEE", readEchoed},
    Routine{0xE1D1, "OUTEEE", sendA},
};

}  // namespace

std::span<const Routine> routines6800() { return kRoutines; }

}  // namespace boardsim
