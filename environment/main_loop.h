// The main loop: the menu-bar step, the command it yields, one terminal
// step; again, until File > Exit. It answers the process's exit status.
#pragma once

#include "environment.h"

namespace environment {

int runMainLoop(Environment& env);

}  // namespace environment
