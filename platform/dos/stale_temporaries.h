// The temporaries of file replacements, and the clearing of those that
// saves killed in the middle left behind.
//
// A temporary for NAME is ".NAME.PID.XXXXXX": hidden, and marked with the
// process that writes it. A later save of NAME removes the ones that no
// save can still be writing: those whose process is gone and that have
// not been written for a while, and any older than a few minutes. Only
// our own regular files of that pattern are touched, so neither another
// program's file nor a concurrent save's temporary goes.
#pragma once

#include <string>

namespace platform::dos {

// ".NAME." (the name cut so that the marks after it fit a host name).
std::string temporaryPrefix(const std::string& name);

void removeStaleTemporaries(const std::string& directory, const std::string& name);

}  // namespace platform::dos
