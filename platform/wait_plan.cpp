#include "wait_plan.h"

#include <algorithm>

namespace platform {

int sleepMilliseconds(const WaitReasons& reasons) {
  std::int64_t limit = kClockMilliseconds;
  if (reasons.requestedMs >= 0) limit = std::min<std::int64_t>(limit, reasons.requestedMs);
  if (reasons.held || reasons.stirred) limit = std::min<std::int64_t>(limit, kHeldMilliseconds);
  for (const std::optional<std::int64_t>& deadline : {reasons.callerDeadlineMs, reasons.inputDeadlineMs}) {
    if (deadline) limit = std::min(limit, *deadline - reasons.nowMs);
  }
  return static_cast<int>(std::max<std::int64_t>(limit, 0));
}

}  // namespace platform
