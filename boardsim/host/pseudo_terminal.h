#pragma once
// The board's end of the serial line: a pseudo-terminal pair. The board
// reads and writes the master side; the peer (the environment, a test)
// opens the slave path as it would a serial device.
//
// We keep a slave descriptor open ourselves for the whole run, so a peer
// may close and reopen the device as often as it likes: the master never
// sees a hang-up and the line settings stay. The slave is put in raw mode
// at once, as a serial line is; with the default cooked mode its echo would
// send the board's own output back to the board.
#include <string>

namespace boardsim {

class PseudoTerminal {
 public:
  // Throws std::system_error naming the step that failed.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  int master() const { return master_; }  // non-blocking
  const std::string& slavePath() const { return slavePath_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace boardsim
