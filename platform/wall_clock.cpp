/*
 * Reads the host's wall clock for time of day and its steady clock for intervals.
 */
#include "wall_clock.h"

#include <chrono>
#include <cmath>

#include "platform/pc.h"

namespace platform {

double secondsSinceLocalMidnight() {
  timespec now{};
  // A single reading supplies both the seconds and the fraction, so they cannot straddle a
  // second's change.
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

std::tm localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::uint32_t biosTicks(double secondsSinceMidnight) {
  // Only completed ticks count: 1 s is 18.2 ticks and gives 18.
  return static_cast<std::uint32_t>(std::floor(secondsSinceMidnight * Pc::kTicksPerSecond));
}

std::int64_t steadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
