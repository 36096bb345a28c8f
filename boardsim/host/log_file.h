#pragma once
// A log file boardsim writes as the board runs: the --log file (every byte
// received from the line, as it came, XON and XOFF included) and the
// --ports file (a line per write to an output port). Written straight
// through, so a test or the user can follow it with tail -f while the board
// runs. A failing write is not allowed to stop the board.
#include <string>
#include <string_view>
#include <vector>

#include "machine.h"

namespace boardsim {

class LogFile {
 public:
  // Throws std::system_error naming `what` ("log file", "ports file") and
  // the path when the file cannot be created.
  LogFile(const std::string& path, std::string_view what);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void record(std::string_view bytes);

 private:
  int fd_ = -1;
};

// "cycle 123456 PORTB=$5A"
std::string portWriteLine(const PortWrite& write);
// The lines of the --ports file for these writes, oldest first.
std::string portWriteLines(const std::vector<PortWrite>& writes);

}  // namespace boardsim
