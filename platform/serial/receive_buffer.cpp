#include "platform/serial/receive_buffer.h"

namespace platform::serial {

ReceiveBuffer::Send ReceiveBuffer::receive(std::uint8_t byte) {
  if (xonXoff_ && (byte == kXon || byte == kXoff)) {
    peerStopped_ = byte == kXoff;
    return Send::Nothing;
  }
  bytes_.push_back(byte);
  if (xonXoff_ && !weStopped_ && bytes_.size() > kStopAbove) {
    weStopped_ = true;
    return Send::Xoff;
  }
  return Send::Nothing;
}

int ReceiveBuffer::take(Send& send) {
  send = Send::Nothing;
  if (bytes_.empty()) return -1;
  const int byte = bytes_.front();
  bytes_.pop_front();
  if (weStopped_ && bytes_.size() < kResumeBelow) {
    weStopped_ = false;
    send = Send::Xon;
  }
  return byte;
}

void ReceiveBuffer::clear() {
  bytes_.clear();
  peerStopped_ = false;
  weStopped_ = false;
}

}  // namespace platform::serial
