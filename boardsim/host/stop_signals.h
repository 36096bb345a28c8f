#pragma once
// SIGINT, SIGTERM and SIGHUP become a readable byte on a pipe (the
// self-pipe trick), so the poll loop sees a stop request like any other
// event and the program ends through its normal path (dump, link removal).
// One instance at a time; the previous handlers come back on destruction.
#include <csignal>

namespace boardsim {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  int readFd() const { return readFd_; }

 private:
  int readFd_ = -1;
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
  struct sigaction oldHup_ {};
};

}  // namespace boardsim
