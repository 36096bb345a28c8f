#pragma once
// A ROM image file of S-records (S1 data, S9 end; S0 and S5 are checked
// and skipped) loaded into the board's memory, for --rom.
#include <string>

#include "memory_dump.h"

namespace boardsim {

// Returns an error text naming the file and the line, empty on success.
// Nothing is stored unless the whole file is good.
std::string loadRecordFile(const std::string& path, Memory& memory);

}  // namespace boardsim
