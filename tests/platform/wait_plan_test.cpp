// The waiting rule: how long an empty poll sleeps for each reason to wake.
#include "platform/wait_plan.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct WaitCase {
  const char* name;
  WaitReasons reasons;
  int expected;
};

TEST(WaitPlan, SleepsUntilTheEarliestReason) {
  const WaitCase cases[] = {
      {"nothing pending: the clock's second", {1000, -1, {}, {}, false}, kClockMilliseconds},
      {"idle() given a shorter time", {1000, 20, {}, {}, false}, 20},
      {"idle() given a longer time", {1000, 20000, {}, {}, false}, kClockMilliseconds},
      {"a caller's time-out", {1000, -1, 1300, {}, false}, 300},
      {"a caller's deadline past the second", {1000, -1, 5000, {}, false}, kClockMilliseconds},
      {"a lone ESC to decide", {1000, -1, {}, 1025, false}, 25},
      {"the earlier of two deadlines", {1000, -1, 1040, 1025, false}, 25},
      {"a deadline already passed", {1000, -1, 900, {}, false}, 0},
      {"a held button or Alt flag keeps the polling pace", {1000, -1, {}, {}, true}, kHeldMilliseconds},
      {"a held button, a sooner deadline", {1000, -1, 1005, {}, true}, 5},
      {"idle(0) does not sleep", {1000, 0, {}, {}, false}, 0},
      {"the first sleep after input or a wake-up is a frame's", {1000, -1, {}, {}, false, true}, kHeldMilliseconds},
      {"after input, a sooner deadline", {1000, -1, 1005, {}, false, true}, 5},
  };
  for (const WaitCase& c : cases) EXPECT_EQ(sleepMilliseconds(c.reasons), c.expected) << c.name;
}

}  // namespace
}  // namespace platform
