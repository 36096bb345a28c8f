#pragma once
// The board's event loop on the master side of the pseudo-terminal: one
// poll() over the line and the stop pipe, no busy waiting. Received bytes
// are logged; for boardsim's own monitor XON/XOFF from the peer stop and
// start our output, and the rest go through the monitor; the board's own
// firmware gets every byte. With busy pacing, a handled LOAD line is answered by
// XOFF at once and, after the busy time, XON and the monitor's reply; input
// meanwhile waits unprocessed, as on a board that is writing its memory.
//
// A running program runs in slices between the polls, at the monitor's
// speed: after each slice the poll sleeps until the pacer's time for the
// next one (or at once at full speed), so typed bytes and Esc reach the
// program between slices.
// While the line has not taken much of its output, or while the program
// waits for a typed character, it does not run and the poll just waits.
// Input waits the same way while the output queue is full, so replies to
// commands nobody reads cannot fill the memory.
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "board_program.h"
#include "log_file.h"
#include "output_queue.h"
#include "run_pacer.h"

namespace boardsim {

struct LoopSettings {
  std::chrono::milliseconds busyAfterLoadLine{0};
  bool floodNow = false;
  std::size_t floodBytes = 0;
  LogFile* log = nullptr;            // not owned; none: no log
  double speedMhz = 2.0;             // the pace of a running program; 0: full speed
  std::function<void()> afterSlice;  // may be empty
};

class BoardLoop {
 public:
  BoardLoop(int lineFd, int stopFd, BoardProgram& program, LoopSettings settings);

  // Runs until a stop request; returns an error text, empty on a clean stop.
  std::string run();

 private:
  using Clock = std::chrono::steady_clock;

  std::string readLine();
  std::string writeLine();
  void processInput();
  void endBusyWhenDue();
  void runProgram();
  bool programMayRun() const;
  int pollTimeoutMs() const;

  int lineFd_;
  int stopFd_;
  BoardProgram& program_;
  LoopSettings settings_;
  OutputQueue output_;
  std::string input_;      // received, not yet handled
  bool afterNul_ = false;  // the byte read last was NUL: a PC key's scan code follows
  bool busy_ = false;
  Clock::time_point busyUntil_{};
  std::string replyAfterBusy_;
  RunPacer pacer_;
  bool paced_ = false;                             // the pacer counts from the current run's start
  std::optional<Clock::time_point> restingSince_;  // a paced run became not runnable then
  Clock::time_point nextSlice_{};
};

}  // namespace boardsim
