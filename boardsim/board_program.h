#pragma once
// What answers on the board's serial line: boardsim's own monitor, or the
// board's firmware from the user's ROM images. The host's loop feeds it the
// bytes typed, takes what it answers and runs its CPU in slices.
#include <cstdint>
#include <string>

#include "machine.h"

namespace boardsim {

struct Reply {
  std::string text;
  bool loadLineTaken = false;  // a line of a LOAD was just handled
};

class BoardProgram {
 public:
  virtual ~BoardProgram() = default;

  virtual Reply receive(char byte) = 0;
  // The CPU has work to do; false while it waits for a typed character or
  // an interrupt only the line can bring, or has nothing to run.
  virtual bool runnable() const = 0;
  // Runs the CPU for up to `cycles` E-clock cycles; returns what it sent.
  virtual std::string runSlice(std::uint64_t cycles) = 0;
  // XON and XOFF from the peer hold back the board's output instead of
  // reaching the program as input.
  virtual bool obeysFlowControl() const = 0;
  // What the host should tell its user, once (the firmware's CPU halted);
  // empty when there is nothing.
  virtual std::string takeNotice() { return {}; }
  // The host rested this many E cycles of real time while the program was
  // not runnable.
  virtual void rested(std::uint64_t /*cycles*/) {}

  virtual Machine& machine() = 0;
  std::uint64_t cycles() { return machine().cycles(); }
};

}  // namespace boardsim
