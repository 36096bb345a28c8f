#include "hc11_adc.h"

#include <algorithm>

namespace boardsim {

namespace {

constexpr std::uint8_t kScan = 0x20;
constexpr std::uint8_t kMultiple = 0x10;
constexpr std::uint8_t kChannelBits = 0x0F;

}  // namespace

void Hc11Adc::start(std::uint8_t control, std::uint64_t now, bool powered) {
  control_ = static_cast<std::uint8_t>(control & (kScan | kMultiple | kChannelBits));
  running_ = powered;
  start_ = now;
  done_ = 0;
}

// Channels 8-15 are the chip's reference and test inputs; they read 0 here.
std::uint8_t Hc11Adc::channelOf(int conversion) const {
  const int channel = (control_ & kMultiple) != 0 ? (control_ & 0x0C) + conversion : control_ & kChannelBits;
  return channel < 8 ? inputs_[static_cast<std::size_t>(channel)] : 0;
}

void Hc11Adc::catchUp(std::uint64_t now) {
  if (!running_) return;
  std::uint64_t finished = (now - start_) / kConversionCycles;
  if ((control_ & kScan) == 0) finished = std::min<std::uint64_t>(finished, 4);
  // Only the last four conversions can still be seen.
  for (std::uint64_t k = std::max(done_, finished < 4 ? 0 : finished - 4); k < finished; ++k) {
    results_[k % 4] = channelOf(static_cast<int>(k % 4));
  }
  done_ = finished;
}

std::uint8_t Hc11Adc::read(std::uint16_t offset, std::uint64_t now) {
  catchUp(now);
  if (offset == kAdctl) return static_cast<std::uint8_t>(control_ | (running_ && done_ >= 4 ? kComplete : 0));
  return results_[offset - kAdr1];
}

void Hc11Adc::setInput(int channel, std::uint8_t value, std::uint64_t now) {
  catchUp(now);  // what was converted before keeps the old voltage
  inputs_[static_cast<std::size_t>(channel)] = value;
}

}  // namespace boardsim
