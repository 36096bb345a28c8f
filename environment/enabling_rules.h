// The rules that enable, disable and check items of the main set before
// every opening of the bar: options the current profile's assembler has no
// switch for, the list-to-screen option without redirected output, the
// editor items without a current file, and the capture items while a
// capture runs.
#pragma once

#include "environment.h"

namespace environment {

void applyEnablingRules(Environment& env);

}  // namespace environment
