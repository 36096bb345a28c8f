// The command dispatcher: what each item of the main bar does.
//
// The table below it is data: a range of items of one menu and the
// command that serves them. Items that only store a check mark copy the
// state the engine left into their setting; the others run a dialog of the
// environment or hand over to the subsystem that owns the work. A command
// whose subsystem is not built into this program says so on the status
// line. Separators, and a choice of item 0 or -1, do nothing.
#pragma once

#include <string_view>

#include "environment/environment.h"
#include "environment/menu_bar_step.h"

namespace environment {

enum class Outcome { Continue, Exit };

Outcome dispatch(Environment& env, MenuChoice choice);

inline constexpr std::string_view kNotAvailable = "Not available yet:  ";

// The key wait that tells the user a command is not part of this program.
void notAvailable(Environment& env, int menu, int item);

}  // namespace environment
