// The pacing arithmetic of a running program, on made-up time points.
#include "boardsim/run_pacer.h"

#include <gtest/gtest.h>

namespace boardsim {
namespace {

using namespace std::chrono_literals;
using Clock = RunPacer::Clock;

TEST(RunPacer, SleepsUntilTheCyclesRunMatchTheTimePassed) {
  RunPacer pacer(2.0);
  EXPECT_EQ(pacer.sliceCycles(), 20000u) << "10 ms of a 2 MHz E clock";
  const Clock::time_point start{};
  pacer.restart(start, 1000);
  // 20000 cycles are 10 ms; 3 ms have passed, so 7 ms are left.
  EXPECT_EQ(pacer.waitBeforeNextSlice(start + 3ms, 21000), 7ms);
  EXPECT_EQ(pacer.waitBeforeNextSlice(start + 12ms, 21000), 0ms) << "late: no sleep";
  // Far behind: no catching up, counting starts again.
  EXPECT_EQ(pacer.waitBeforeNextSlice(start + 500ms, 41000), 0ms);
  EXPECT_EQ(pacer.waitBeforeNextSlice(start + 500ms, 61000), 10ms);
  EXPECT_EQ(pacer.cyclesIn(1500ms), 3'000'000u) << "a rest in E cycles";
}

TEST(RunPacer, AtFullSpeedNeverSleeps) {
  RunPacer pacer(0);
  pacer.restart(Clock::time_point{}, 0);
  EXPECT_GE(pacer.sliceCycles(), 100000u);
  EXPECT_EQ(pacer.waitBeforeNextSlice(Clock::time_point{}, 1u << 30), Clock::duration::zero());
  EXPECT_EQ(pacer.cyclesIn(1s), 0u) << "no board time to keep";
}

TEST(RunPacer, NamesTheSpeed) {
  EXPECT_EQ(speedText(2), "E clock 2 MHz");
  EXPECT_EQ(speedText(0.9216), "E clock 0.9216 MHz");
  EXPECT_EQ(speedText(0), "as fast as it can");
}

}  // namespace
}  // namespace boardsim
