// A serial port in memory for tests: received bytes are queued by the test,
// sent bytes are recorded.
#pragma once

#include <algorithm>
#include <deque>

#include "platform/serial/serial_port.h"

namespace platform::serial {

class FakeSerialPort : public SerialPort {
 public:
  void open(const LineSettings& settings) override {
    settings_ = settings;
    open_ = settings.port >= 1 && settings.port <= 4;
    ++opens_;
  }
  void close() override { open_ = false; }
  bool isOpen() const override { return open_; }
  bool dataWaiting() override { return open_ && !incoming_.empty(); }
  int readCharacter() override {
    if (!dataWaiting()) return 0;
    const int byte = static_cast<unsigned char>(incoming_.front());
    incoming_.pop_front();
    return byte;
  }
  std::size_t readReceived(std::uint8_t* into, std::size_t most) override {
    if (!open_) return 0;
    const std::size_t count = std::min(most, incoming_.size());
    std::copy_n(incoming_.begin(), count, into);
    incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
  }
  void sendText(std::string_view text) override {
    if (open_) sent_ += text;
  }
  bool waitingForDevice() const override { return waitingForDevice_; }
  unsigned linesLost() const override { return linesLost_; }
  std::optional<std::string> takeStatusMessage() override {
    if (messages_.empty()) return std::nullopt;
    auto m = messages_.front();
    messages_.pop_front();
    return m;
  }

  // --- for the test ---
  void receive(std::string_view bytes) { incoming_.insert(incoming_.end(), bytes.begin(), bytes.end()); }
  void postMessage(std::string message) { messages_.push_back(std::move(message)); }
  void setWaitingForDevice(bool waiting) { waitingForDevice_ = waiting; }
  // The device vanishes (closed, wanted, what was queued gone) or comes back.
  void loseLine() {
    open_ = false;
    waitingForDevice_ = true;
    incoming_.clear();
    ++linesLost_;
  }
  void lineBack() {
    open_ = true;
    waitingForDevice_ = false;
  }
  std::string& sent() { return sent_; }
  const LineSettings& settings() const { return settings_; }
  int opens() const { return opens_; }

 private:
  LineSettings settings_;
  bool open_ = false;
  bool waitingForDevice_ = false;
  int opens_ = 0;
  unsigned linesLost_ = 0;
  std::deque<char> incoming_;
  std::deque<std::string> messages_;
  std::string sent_;
};

}  // namespace platform::serial
