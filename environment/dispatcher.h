// The command dispatcher: what each item of the main bar does.
//
// A choice is run by the command its item carries (program::Command); the
// dispatcher's table gives each command its handler. Items that only store
// a check mark copy the state the engine left into the setting that keeps
// it; the others run a dialog of the environment or hand over to the
// subsystem that owns the work. Separators, and a choice of item 0 or -1,
// do nothing.
#pragma once

#include "environment.h"
#include "menu_bar_step.h"

namespace environment {

enum class Outcome { Continue, Exit };

Outcome dispatch(Environment& env, MenuChoice choice);

}  // namespace environment
