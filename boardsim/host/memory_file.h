#pragma once
// The --dump file: the whole 64 KB memory as raw bytes, address 0 first.
#include <string>

#include "memory_dump.h"

namespace boardsim {

// Returns an error text, empty on success.
std::string writeMemoryFile(const std::string& path, const Memory& memory);

}  // namespace boardsim
