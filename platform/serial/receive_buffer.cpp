#include "platform/serial/receive_buffer.h"

#include <algorithm>
#include <cstring>

namespace platform::serial {

void ReceiveBuffer::append(const std::uint8_t* bytes, std::size_t count) {
  if (ring_.empty()) ring_.resize(kCapacity);
  count = std::min(count, room());
  const std::size_t tail = (head_ + size_) % kCapacity;
  // The copy is split where the ring wraps: with the tail 10 short of kCapacity, 30 bytes go in as
  // 10 at the end and 20 at the start.
  const std::size_t first = std::min(count, kCapacity - tail);
  std::memcpy(ring_.data() + tail, bytes, first);
  std::memcpy(ring_.data(), bytes + first, count - first);
  size_ += count;
}

ReceiveBuffer::Send ReceiveBuffer::receive(const std::uint8_t* bytes, std::size_t count) {
  const std::uint8_t* const end = bytes + count;
  if (!xonXoff_) {
    append(bytes, count);
    return Send::Nothing;
  }
  // XON and XOFF are picked out; the runs between them go in whole.
  while (bytes < end) {
    const std::uint8_t* flow =
        std::find_if(bytes, end, [](std::uint8_t b) { return b == kXon || b == kXoff; });
    append(bytes, static_cast<std::size_t>(flow - bytes));
    if (flow == end) break;
    peerStopped_ = *flow == kXoff;
    bytes = flow + 1;
  }
  // weStopped_ limits this to one XOFF, sent at 769 or more waiting bytes, until take has brought
  // the size down to 255 or less.
  if (!weStopped_ && size_ > kStopAbove) {
    weStopped_ = true;
    return Send::Xoff;
  }
  return Send::Nothing;
}

std::size_t ReceiveBuffer::take(std::uint8_t* into, std::size_t most, Send& send) {
  send = Send::Nothing;
  const std::size_t count = std::min(most, size_);
  const std::size_t first = std::min(count, kCapacity - head_);
  if (count > 0) {
    std::memcpy(into, ring_.data() + head_, first);
    std::memcpy(into + first, ring_.data(), count - first);
  }
  head_ = (head_ + count) % kCapacity;
  size_ -= count;
  if (weStopped_ && size_ < kResumeBelow) {
    weStopped_ = false;
    send = Send::Xon;
  }
  return count;
}

int ReceiveBuffer::take(Send& send) {
  std::uint8_t byte = 0;
  return take(&byte, 1, send) == 1 ? byte : -1;
}

void ReceiveBuffer::clearFlowState() {
  peerStopped_ = false;
  weStopped_ = false;
}

}  // namespace platform::serial
