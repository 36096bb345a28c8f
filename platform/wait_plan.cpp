/*
 * Starts from the clock's limit and lets each reason only shorten it, so the order of the checks
 * does not matter.
 */
#include "wait_plan.h"

#include <algorithm>
#include <cmath>

#include "platform/keyboard.h"

namespace platform {

int sleepMilliseconds(const WaitReasons& reasons) {
  std::int64_t limit = kClockMilliseconds;
  if (reasons.requestedMs >= 0) limit = std::min<std::int64_t>(limit, reasons.requestedMs);
  if (reasons.held || reasons.stirred) limit = std::min<std::int64_t>(limit, kHeldMilliseconds);
  for (const std::optional<std::int64_t>& deadline :
       {reasons.callerDeadlineMs, reasons.inputDeadlineMs, reasons.altReleaseDeadlineMs}) {
    if (deadline) limit = std::min(limit, *deadline - reasons.nowMs);
  }
  // A deadline already past gives a negative limit, which poll() would take as waiting without
  // end; 0 makes it return at once.
  return static_cast<int>(std::max<std::int64_t>(limit, 0));
}

std::int64_t altReleaseDeadlineMs(std::int64_t nowMs, double clockSeconds, double dueSeconds) {
  const double left = dueSeconds - clockSeconds;
  if (left <= 0 || left > Keyboard::kAltHoldSeconds) return nowMs;
  // Rounded up: a wake-up before the hold has run out would find it still held.
  return nowMs + static_cast<std::int64_t>(std::ceil(left * 1000));
}

}  // namespace platform
