#include "platform/serial/serial_receiver.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace platform::serial {

namespace {
constexpr std::size_t kReadChunk = 4096;

// A flow-control byte (kXon, kXoff) as the text that sends it.
std::string_view flowControl(const std::uint8_t& code) { return {reinterpret_cast<const char*>(&code), 1}; }
}  // namespace

SerialReceiver::SerialReceiver(std::unique_ptr<SerialTransport> transport, std::function<void()> notify)
    : transport_(std::move(transport)), notify_(std::move(notify)) {
  // The eventfd must exist before the thread starts, because the loop polls it from its first
  // turn.
  wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  receiver_ = std::thread([this] { receiverLoop(); });
}

SerialReceiver::~SerialReceiver() {
  // The order matters: stopping_ is set before the wake-up so that the loop sees it on leaving
  // poll, and the descriptor is closed after the join because the thread still polls it until
  // then.
  close();
  stopping_ = true;
  wakeThread();
  receiver_.join();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

std::string SerialReceiver::portName() const { return "COM" + std::to_string(settings_.port) + ":"; }

void SerialReceiver::wakeThread() {
  const std::uint64_t one = 1;
  if (wakeFd_ >= 0) [[maybe_unused]]
    auto n = ::write(wakeFd_, &one, sizeof one);
}

void SerialReceiver::postLocked(std::string message) {
  messages_.push_back(std::move(message));
  // This runs with mutex_ held, so notify_ must not call back into this object; the mutex is not
  // recursive.
  if (notify_) notify_();
}

void SerialReceiver::open(const LineSettings& settings) {
  std::unique_lock lock(mutex_);
  // A port opened again on the line it holds is set anew without letting go
  // of the line: nothing else can have taken it meanwhile, so the line's own
  // settings and its judgement stay, and the modem lines do not drop.
  const bool setAnew = open_ && settings.port == settings_.port && transport_->setAnew(settings);
  if (!setAnew) closeLineLocked(true);
  settings_ = settings;
  // What was received and not yet taken stays: the board sent it. Only the
  // flow-control state starts afresh with the new line.
  buffer_.clearFlowState();
  paused_ = false;
  buffer_.setXonXoff(settings.handshake == kHandshakeXonXoff || settings.handshake == kHandshakeBoth);
  if (!setAnew) {
    lastFailure_.clear();
    openedSinceWanted_ = false;
    wanted_ = settings.port >= 1 && settings.port <= 4;
    if (wanted_) openLineLocked(false);
  }
  lock.unlock();
  wakeThread();
}

void SerialReceiver::close() {
  std::lock_guard lock(mutex_);
  wanted_ = false;
  closeLineLocked(true);
  xonArrived_.notify_all();
}

bool SerialReceiver::isOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}

bool SerialReceiver::waitingForDevice() const {
  std::lock_guard lock(mutex_);
  return wanted_ && !open_;
}

unsigned SerialReceiver::linesLost() const {
  std::lock_guard lock(mutex_);
  return linesLost_;
}

std::string SerialReceiver::whyNotConnected() const {
  std::lock_guard lock(mutex_);
  if (!wanted_ || open_) return {};
  return notConnected_.empty() ? std::string(kNotConnected) : notConnected_;
}

bool SerialReceiver::openLineLocked(bool announce) {
  using Attempt = SerialTransport::Attempt;
  const Refusal refused = transport_->open(settings_, openedSinceWanted_ ? Attempt::Again : Attempt::First);
  if (refused.refused()) {
    const std::string message =
        portName() + " cannot open " + transport_->name() + ": " + refused.why + "; retrying";
    if (message != lastFailure_) postLocked(message);
    lastFailure_ = message;
    notConnected_ = refused.brief;
    return false;
  }
  open_ = true;
  notConnected_.clear();
  openedSinceWanted_ = true;
  ++generation_;
  if (announce || !lastFailure_.empty()) postLocked(portName() + " " + transport_->name() + " connected");
  lastFailure_.clear();
  return true;
}

void SerialReceiver::closeLineLocked(bool restore) {
  if (!open_) return;
  transport_->close(restore);
  open_ = false;
  ++generation_;
}

void SerialReceiver::lineLostLocked(const std::string& why) {
  closeLineLocked(false);  // the line is gone; nothing to restore
  ++linesLost_;
  const std::string message =
      portName() + " " + transport_->name() + " " + why + "; reconnecting when it returns";
  lastFailure_ = message;
  notConnected_ = kNotConnected;
  postLocked(message);
  xonArrived_.notify_all();
}

void SerialReceiver::receiverLoop() {
  while (!stopping_) {
    int fd;
    unsigned generation;
    bool wanted, paused;
    {
      std::lock_guard lock(mutex_);
      fd = open_ ? transport_->descriptor() : -1;
      generation = generation_;
      wanted = wanted_;
      if (buffer_.full()) paused_ = true;
      paused = paused_;
    }
    // While paused the line is polled for no events, so waiting input does not spin the loop; poll
    // still reports a hang-up or error.
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {fd, static_cast<short>(paused ? 0 : POLLIN), 0}};
    const int nfds = fd >= 0 ? 2 : 1;
    // Closed but wanted: look for the line again every second. Paused on a
    // full buffer: the caller wakes the thread once it has taken half.
    const int timeout = fd < 0 && wanted ? kReopenMilliseconds : -1;
    const int ready = poll(fds, nfds, timeout);
    if (stopping_) break;
    if (ready < 0 && errno != EINTR) break;
    if (fds[0].revents & POLLIN) {
      std::uint64_t drained;
      [[maybe_unused]] auto n = ::read(wakeFd_, &drained, sizeof drained);
    }
    std::lock_guard lock(mutex_);
    // The poll result belongs to the old descriptor and must not be applied to a line opened
    // since.
    if (generation_ != generation) continue;  // opened or closed meanwhile: start over
    if (fd < 0) {
      // The retry runs when the poll timed out, not when a wake-up ended it early.
      if (wanted_ && ready == 0) openLineLocked(true);
      continue;
    }
    if (nfds < 2 || fds[1].revents == 0) continue;
    receiveLocked((fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0);
  }
}

void SerialReceiver::receiveLocked(bool hungUp) {
  std::uint8_t chunk[kReadChunk];
  // Reading no more than room() matters because append drops the excess: with 100 bytes free, at
  // most 100 are read.
  const Transfer got = transport_->read(chunk, std::min(sizeof chunk, buffer_.room()), hungUp);
  if (!got.lost.empty()) {
    lineLostLocked(got.lost);
    return;
  }
  if (got.bytes == 0) return;
  const bool wasStopped = buffer_.peerStopped();
  // This goes straight to the transport instead of through writeLocked, which could hold up the
  // receiver thread for as long as the line is stalled.
  if (buffer_.receive(chunk, got.bytes) == ReceiveBuffer::Send::Xoff) transport_->write(flowControl(kXoff));
  if (wasStopped != buffer_.peerStopped()) xonArrived_.notify_all();
  if (notify_) notify_();
}

bool SerialReceiver::dataWaiting() {
  std::lock_guard lock(mutex_);
  return buffer_.size() > 0;
}

std::size_t SerialReceiver::readReceived(std::uint8_t* into, std::size_t most) {
  std::unique_lock lock(mutex_);
  ReceiveBuffer::Send send;
  const std::size_t count = buffer_.take(into, most, send);
  // writeLocked may release the mutex while it waits, so the buffer can have grown again by the
  // time its size is tested below.
  if (send == ReceiveBuffer::Send::Xon && open_) writeLocked(lock, flowControl(kXon));
  if (paused_ && buffer_.size() <= kReadAgainAt) {
    paused_ = false;
    wakeThread();
  }
  return count;
}

// An empty buffer gives 0, the same as a received NUL; dataWaiting tells the two apart.
int SerialReceiver::readCharacter() {
  std::uint8_t byte = 0;
  return readReceived(&byte, 1) == 1 ? byte : 0;
}

void SerialReceiver::writeLocked(std::unique_lock<std::mutex>& lock, std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  // The stall time counts from the last byte accepted, so a long text on a slow line may take more
  // than kSendStallSeconds in total.
  auto lastProgress = Clock::now();
  const auto stalled = [&] { return Clock::now() - lastProgress > std::chrono::seconds(kSendStallSeconds); };
  while (!bytes.empty() && open_) {
    const Transfer put = transport_->write(bytes);
    if (!put.lost.empty()) {
      lineLostLocked(put.lost);
      return;
    }
    if (put.bytes > 0) {
      bytes.remove_prefix(put.bytes);
      lastProgress = Clock::now();
      continue;
    }
    if (stalled()) {
      postLocked(portName() + " the board does not take data (CTS low); " + std::to_string(bytes.size()) +
                 " characters not sent");
      return;
    }
    // Wait for room on the line (CTS, a full output queue) a little at a
    // time, letting the receiver thread in between.
    const int fd = transport_->descriptor();
    const unsigned generation = generation_;
    lock.unlock();
    pollfd out{fd, POLLOUT, 0};
    // The 100 ms limit brings the loop back to the stall test even if the line never becomes
    // writable.
    poll(&out, 1, 100);
    lock.lock();
    // The line was closed or replaced while the mutex was free, so the rest of these bytes is
    // given up.
    if (generation_ != generation) return;
  }
}

void SerialReceiver::sendText(std::string_view text) {
  std::unique_lock lock(mutex_);
  // The wait for XON releases the mutex, which lets the receiver thread process the XON or close
  // the line; either one ends the wait.
  for (std::size_t i = 0; i < text.size() && open_; ++i) {
    // With XON/XOFF, the board's XOFF holds every character until its XON.
    if (buffer_.peerStopped() && !xonArrived_.wait_for(lock, std::chrono::seconds(kSendStallSeconds),
                                                       [&] { return !buffer_.peerStopped() || !open_; })) {
      postLocked(portName() + " no XON from the board for " + std::to_string(kSendStallSeconds) +
                 " seconds; sending on");
      // Without this the next run would wait another 30 seconds for the same missing XON.
      buffer_.forgetPeerStop();
    }
    // A short run at a time, so an XOFF that arrives meanwhile holds the rest.
    const std::size_t run = std::min<std::size_t>(64, text.size() - i);
    writeLocked(lock, text.substr(i, run));
    // The loop's own ++i adds the last one: 150 characters go out from offsets 0, 64 and 128, as
    // runs of 64, 64 and 22.
    i += run - 1;
  }
}

std::optional<std::string> SerialReceiver::takeStatusMessage() {
  std::lock_guard lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  std::string message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

}  // namespace platform::serial
