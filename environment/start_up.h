// The start-up of korvidan: from an empty environment to the main bar over
// the terminal, in the order the program has always followed (screen,
// mouse, colours, delay rate, home directory and drives, directory tree,
// configuration, profile file, serial port, menu bar, status line, About
// box, hand-off file).
//
// A failure on the way goes through the program-wide error handler: a
// missing configuration file ends the program there with its message.
#pragma once

#include "environment.h"

namespace environment {

// Busy-loop steps per second as the pacing once measured them: 2000 steps
// timed by the 18.2 Hz clock; 40000 when the clock did not move.
double measureDelayRate(platform::Pc& pc);

void startUp(Environment& env, const StartupSwitches& switches);

}  // namespace environment
