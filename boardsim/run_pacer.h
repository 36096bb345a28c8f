#pragma once
// Paces a running program to the board's E clock: the program runs in
// slices of cycles, and after each slice the pacer says how long to sleep
// so that the cycles run match the real time passed. A program that fell
// behind (the line was slow to take its output) is not allowed to catch
// up in a burst: the pacer starts counting again from now. At speed 0 the
// program runs as fast as it can and the pacer never waits.
#include <chrono>
#include <cstdint>
#include <string>

namespace boardsim {

class RunPacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RunPacer(double mhz) : mhz_(mhz) {}

  std::uint64_t sliceCycles() const;
  // Real time and cycles count together from here (a run starts or resumes).
  void restart(Clock::time_point now, std::uint64_t cycles);
  // The sleep before the next slice, `cycles` having run by `now`.
  Clock::duration waitBeforeNextSlice(Clock::time_point now, std::uint64_t cycles);
  // The E cycles in a stretch of real time; none at full speed.
  std::uint64_t cyclesIn(Clock::duration time) const;

 private:
  double mhz_;
  Clock::time_point start_{};
  std::uint64_t startCycles_ = 0;
};

// "E clock 2 MHz" or "as fast as it can".
std::string speedText(double mhz);

}  // namespace boardsim
