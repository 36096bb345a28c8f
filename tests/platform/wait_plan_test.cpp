// The waiting rule: how long an empty poll sleeps for each reason to wake.
#include "platform/wait_plan.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace platform {
namespace {

// One row of the table below. WaitReasons fields that a row doesn't name keep their default
// initializers, so each row states only the reasons it is about, and the name is printed when the
// row fails.
struct WaitCase {
  const char* name;
  WaitReasons reasons;
  // A length of time counted from nowMs, not a point on the clock: a deadline of 1300 at 1000
  // gives 300, and one of 900 gives 0 rather than -100.
  int expected;
};

TEST(WaitPlan, SleepsUntilTheEarliestReason) {
  const WaitCase cases[] = {
      {"nothing pending: the clock's second", {.nowMs = 1000}, kClockMilliseconds},
      {"idle() given a shorter time", {.nowMs = 1000, .requestedMs = 20}, 20},
      {"idle() given a longer time", {.nowMs = 1000, .requestedMs = 20000}, kClockMilliseconds},
      {"a caller's time-out", {.nowMs = 1000, .callerDeadlineMs = 1300}, 300},
      {"a caller's deadline past the second", {.nowMs = 1000, .callerDeadlineMs = 5000}, kClockMilliseconds},
      {"a lone ESC to decide", {.nowMs = 1000, .inputDeadlineMs = 1025}, 25},
      {"the earlier of two deadlines",
       {.nowMs = 1000, .callerDeadlineMs = 1040, .inputDeadlineMs = 1025},
       25},
      {"a deadline already passed", {.nowMs = 1000, .callerDeadlineMs = 900}, 0},
      {"a held button keeps the polling pace", {.nowMs = 1000, .held = true}, kHeldMilliseconds},
      {"a held button, a sooner deadline", {.nowMs = 1000, .callerDeadlineMs = 1005, .held = true}, 5},
      {"idle(0) does not sleep", {.nowMs = 1000, .requestedMs = 0}, 0},
      {"the first sleep after input or a wake-up is a frame's",
       {.nowMs = 1000, .stirred = true},
       kHeldMilliseconds},
      {"after input, a sooner deadline", {.nowMs = 1000, .callerDeadlineMs = 1005, .stirred = true}, 5},
      // A held Alt changes nothing until it is let go: no polling pace.
      {"a held Alt sleeps until its release", {.nowMs = 1000, .altReleaseDeadlineMs = 1180}, 180},
      {"a held Alt due now", {.nowMs = 1000, .altReleaseDeadlineMs = 1000}, 0},
      {"a held Alt, a sooner deadline",
       {.nowMs = 1000, .inputDeadlineMs = 1025, .altReleaseDeadlineMs = 1180},
       25},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports every failing row.
  for (const WaitCase& c : cases) EXPECT_EQ(sleepMilliseconds(c.reasons), c.expected) << c.name;
}

// The keyboard's due time on the PC's clock becomes the loop's deadline.
TEST(WaitPlan, AHeldAltIsDueWhenTheKeyboardLetsItGo) {
  struct DueCase {
    const char* name;
    double clockSeconds;
    double dueSeconds;
    // A point on the loop's clock, which stands at 5000 in every row; 5000 itself means due now.
    std::int64_t expected;
  };
  // The expected values take the hold to be 0.25 s, so changing kAltHoldSeconds means changing
  // them too. At 100.2004 there are 49.6 ms left, which round up to 50 and give 5050. In the
  // midnight row the due time lies some 86400 s ahead, far longer than a hold can last, so it
  // counts as run out.
  const double due = 100.0 + Keyboard::kAltHoldSeconds;
  const DueCase cases[] = {
      {"just held: the whole hold", 100.0, due, 5250},
      {"part of the hold gone", 100.125, due, 5125},
      {"rounded up, never early", 100.2004, due, 5050},
      {"the hold ran out: at once", 100.3, due, 5000},
      {"a clock that went back at midnight: at once", 0.05, 86399.9 + Keyboard::kAltHoldSeconds, 5000},
  };
  for (const DueCase& c : cases) {
    EXPECT_EQ(altReleaseDeadlineMs(5000, c.clockSeconds, c.dueSeconds), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace platform
