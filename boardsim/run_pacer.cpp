#include "run_pacer.h"

#include <cstdio>

namespace boardsim {

namespace {

using namespace std::chrono_literals;

// A slice is this much board time: short enough that Esc stops a program
// at once, long enough that the sleeps between slices are few.
constexpr auto kSliceTime = 10ms;
// At full speed, a slice of this many cycles takes a few milliseconds.
constexpr std::uint64_t kFullSpeedSlice = 1'000'000;
constexpr auto kMostBehind = 100ms;

}  // namespace

std::uint64_t RunPacer::sliceCycles() const {
  if (mhz_ <= 0) return kFullSpeedSlice;
  const double perSlice = mhz_ * 1e6 * std::chrono::duration<double>(kSliceTime).count();
  return perSlice < 1 ? 1 : static_cast<std::uint64_t>(perSlice);
}

void RunPacer::restart(Clock::time_point now, std::uint64_t cycles) {
  start_ = now;
  startCycles_ = cycles;
}

RunPacer::Clock::duration RunPacer::waitBeforeNextSlice(Clock::time_point now, std::uint64_t cycles) {
  if (mhz_ <= 0) return Clock::duration::zero();
  const std::chrono::duration<double, std::micro> boardTime(static_cast<double>(cycles - startCycles_) /
                                                            mhz_);
  const auto due = start_ + std::chrono::duration_cast<Clock::duration>(boardTime);
  if (due + kMostBehind < now) {
    restart(now, cycles);
    return Clock::duration::zero();
  }
  return due > now ? due - now : Clock::duration::zero();
}

std::uint64_t RunPacer::cyclesIn(Clock::duration time) const {
  if (mhz_ <= 0 || time <= Clock::duration::zero()) return 0;
  return static_cast<std::uint64_t>(mhz_ * 1e6 * std::chrono::duration<double>(time).count());
}

std::string speedText(double mhz) {
  if (mhz <= 0) return "as fast as it can";
  char text[40];
  std::snprintf(text, sizeof text, "E clock %g MHz", mhz);
  return text;
}

}  // namespace boardsim
