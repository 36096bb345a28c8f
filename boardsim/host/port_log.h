#pragma once
// The --ports file: a line for every write to an output port, in the
// order the program made them, e.g. "cycle 123456 PORTB=$5A". Written as
// the program runs, so a test or the user can follow it with tail -f.
#include <cstdio>
#include <string>
#include <vector>

#include "machine.h"

namespace boardsim {

class PortLog {
 public:
  // Throws std::system_error when the file cannot be created.
  explicit PortLog(const std::string& path);
  ~PortLog();
  PortLog(const PortLog&) = delete;
  PortLog& operator=(const PortLog&) = delete;

  void record(const std::vector<PortWrite>& writes);

 private:
  std::FILE* file_ = nullptr;
};

// "cycle 123456 PORTB=$5A"
std::string portWriteLine(const PortWrite& write);

}  // namespace boardsim
