/*
 * Runs a serial line with one background thread for input, while sending happens on the caller's
 * thread. Received bytes go from the device through poll and read into buffer_, where
 * readCharacter picks them up; sendText writes directly to the descriptor. Methods ending in
 * Locked expect mutex_ to be held already. Every open or close of the descriptor raises
 * deviceGeneration_, which lets code that released the mutex notice that its device is no longer
 * the current one. A lost device leaves wanted_ set, and that is what makes the thread try again.
 */
#include "platform/serial/device_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <algorithm>

#include "platform/serial/line_config.h"

namespace platform::serial {

DeviceSerialPort::DeviceSerialPort(DevicePath devicePath, std::function<void()> notify)
    : devicePath_(std::move(devicePath)), notify_(std::move(notify)) {
  // The wake descriptor has to exist before the thread starts, because the loop polls it from its
  // first pass. It is non-blocking so that draining it cannot hang.
  wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  receiver_ = std::thread([this] { receiverLoop(); });
}

DeviceSerialPort::~DeviceSerialPort() {
  close();
  // The flag is set before the wake so that the thread sees it on waking. The join comes before
  // the wake descriptor is closed, since the loop still uses it until then.
  stopping_ = true;
  wakeThread();
  receiver_.join();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

std::string DeviceSerialPort::portName() const { return "COM" + std::to_string(settings_.port) + ":"; }

void DeviceSerialPort::wakeThread() {
  const std::uint64_t one = 1;
  if (wakeFd_ >= 0) [[maybe_unused]] auto n = ::write(wakeFd_, &one, sizeof one);
}

void DeviceSerialPort::postLocked(std::string message) {
  messages_.push_back(std::move(message));
  // The callback runs with mutex_ held, so it must not call back into this port: the mutex is not
  // recursive.
  if (notify_) notify_();
}

void DeviceSerialPort::open(const LineSettings& settings) {
  std::unique_lock lock(mutex_);
  // The old device is closed before settings_ changes. Clearing lastFailure_ below lets the first
  // failure under the new settings be reported even if its text is the same as before.
  closeDeviceLocked();
  settings_ = settings;
  buffer_.clear();
  buffer_.setXonXoff(settings.handshake == kHandshakeXonXoff || settings.handshake == kHandshakeBoth);
  lastFailure_.clear();
  wanted_ = settings.port >= 1 && settings.port <= 4;
  if (wanted_) openDeviceLocked(false);
  lock.unlock();
  // The receiver may be in a poll without a time limit that does not include the new descriptor;
  // the wake makes it take a fresh snapshot.
  wakeThread();
}

void DeviceSerialPort::close() {
  std::lock_guard lock(mutex_);
  wanted_ = false;
  closeDeviceLocked();
  xonArrived_.notify_all();
}

bool DeviceSerialPort::isOpen() const {
  std::lock_guard lock(mutex_);
  return fd_ >= 0;
}

bool DeviceSerialPort::openDeviceLocked(bool announce) {
  // The path is looked up anew on each try, so a retry follows a changed answer from devicePath_.
  path_ = devicePath_ ? devicePath_(settings_.port) : std::string();
  const auto fail = [&](const std::string& why) {
    const std::string message = portName() + " cannot open " + path_ + ": " + why + "; retrying";
    if (message != lastFailure_) postLocked(message);
    lastFailure_ = message;
    return false;
  };
  if (path_.empty()) return fail("no device set in KORVIDAN.MAP");
  // Non-blocking mode matters beyond the open: a write to a full line returns EAGAIN instead of
  // sleeping with the mutex held.
  const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // Exclusive use, as serial terminals take it: another program holding the
  // line would otherwise steal half of every answer.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return fail("in use by another program");
  }
  ioctl(fd, TIOCEXCL);
  // Saved before configureLine changes the line, so that closing can put it back.
  haveSavedLine_ = tcgetattr(fd, &savedLine_) == 0;
  std::string error;
  if (!configureLine(fd, settings_, error)) {
    ::close(fd);
    return fail(error);
  }
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd, TIOCMBIS, &lines);  // a pty has no modem lines; that is fine
  tcflush(fd, TCIFLUSH);
  fd_ = fd;
  ++deviceGeneration_;
  // A first open that succeeds at once stays silent; success after a reported failure or on a
  // retry is announced.
  if (announce || !lastFailure_.empty()) postLocked(portName() + " " + path_ + " connected");
  lastFailure_.clear();
  return true;
}

void DeviceSerialPort::closeDeviceLocked() {
  if (fd_ < 0) return;
  if (haveSavedLine_) tcsetattr(fd_, TCSANOW, &savedLine_);
  ioctl(fd_, TIOCNXCL);
  flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
  ++deviceGeneration_;
}

void DeviceSerialPort::deviceLostLocked(const char* why) {
  haveSavedLine_ = false;  // the device is gone; nothing to restore
  closeDeviceLocked();
  const std::string message = portName() + " " + path_ + " " + why + "; reconnecting when it returns";
  // Being non-empty, this makes the later reconnection announce itself. A failing retry has a
  // different text, so it is still reported once.
  lastFailure_ = message;
  postLocked(message);
  xonArrived_.notify_all();
}

// Each pass copies the shared state under the mutex, polls without it, then locks again and acts
// only if the generation is unchanged.
void DeviceSerialPort::receiverLoop() {
  std::uint8_t chunk[4096];
  while (!stopping_) {
    int fd;
    unsigned generation;
    bool wanted, full;
    {
      std::lock_guard lock(mutex_);
      fd = fd_;
      generation = deviceGeneration_;
      wanted = wanted_;
      full = buffer_.full();
    }
    // When the buffer is full no input is asked for, but poll still reports a hang-up.
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {fd, static_cast<short>(full ? 0 : POLLIN), 0}};
    const int nfds = fd >= 0 ? 2 : 1;
    // Closed but wanted: look for the device again every second.
    const int timeout = fd < 0 && wanted ? kReopenMilliseconds : (full ? 100 : -1);
    const int ready = poll(fds, nfds, timeout);
    if (stopping_) break;
    if (ready < 0 && errno != EINTR) break;
    if (fds[0].revents & POLLIN) {
      std::uint64_t drained;
      [[maybe_unused]] auto n = ::read(wakeFd_, &drained, sizeof drained);
    }
    std::lock_guard lock(mutex_);
    if (deviceGeneration_ != generation) continue;  // opened or closed meanwhile: start over
    if (fd < 0) {
      // Only a full timeout leads to a retry; a wake does not. wanted_ is read again because
      // close() on an already closed device does not change the generation.
      if (wanted_ && ready == 0) openDeviceLocked(true);
      continue;
    }
    if (nfds < 2 || fds[1].revents == 0) continue;
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got > 0) {
      for (ssize_t i = 0; i < got; ++i) {
        // Bytes are fed singly so that an XOFF and XON within one chunk still wake a waiting
        // sender.
        const bool wasStopped = buffer_.peerStopped();
        if (buffer_.receive(chunk[i]) == ReceiveBuffer::Send::Xoff) {
          const char xoff = static_cast<char>(kXoff);
          [[maybe_unused]] auto n = ::write(fd, &xoff, 1);
        }
        if (wasStopped && !buffer_.peerStopped()) xonArrived_.notify_all();
      }
      if (notify_) notify_();
    } else {
      // A raw line reads 0 when what poll saw is gone again (the peer
      // flushed it), which is no loss; a device that went away fails its
      // read (EIO) or hangs up.
      const int error = got < 0 ? errno : 0;
      const bool hungUp = (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
      if ((error != 0 && error != EAGAIN && error != EINTR) || hungUp)
        deviceLostLocked(error == 0 || error == EIO ? "disconnected" : std::strerror(error));
    }
  }
}

bool DeviceSerialPort::dataWaiting() {
  std::lock_guard lock(mutex_);
  // Bytes received before a close or a loss stay readable; only open() clears them.
  return buffer_.size() > 0;
}

int DeviceSerialPort::readCharacter() {
  std::unique_lock lock(mutex_);
  ReceiveBuffer::Send send;
  const bool wasFull = buffer_.full();
  const int byte = buffer_.take(send);
  if (send == ReceiveBuffer::Send::Xon && fd_ >= 0) writeLocked(lock, std::string_view("\x11", 1));
  if (wasFull) wakeThread();  // the receiver stopped reading while full
  // A received zero byte and an empty buffer both give 0, so callers ask dataWaiting() first to
  // tell them apart.
  return byte < 0 ? 0 : byte;
}

// Enters and returns with the lock held, but releases it while waiting. The stall limit counts
// from the last accepted byte, so a slow line that keeps moving never reaches it.
void DeviceSerialPort::writeLocked(std::unique_lock<std::mutex>& lock, std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  auto lastProgress = Clock::now();
  const auto stalled = [&] { return Clock::now() - lastProgress > std::chrono::seconds(kSendStallSeconds); };
  while (!bytes.empty() && fd_ >= 0) {
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
      lastProgress = Clock::now();
      continue;
    }
    if (put < 0 && errno != EAGAIN && errno != EINTR) {
      deviceLostLocked(std::strerror(errno));
      return;
    }
    if (stalled()) {
      postLocked(portName() + " the board does not take data (CTS low); " + std::to_string(bytes.size()) +
                 " characters not sent");
      return;
    }
    // Wait for room on the line (CTS, a full output queue) a little at a
    // time, letting the receiver thread in between.
    const int fd = fd_;
    const unsigned generation = deviceGeneration_;
    lock.unlock();
    pollfd out{fd, POLLOUT, 0};
    poll(&out, 1, 100);
    lock.lock();
    // The device changed during the wait, so the remaining bytes are dropped rather than sent to a
    // different one.
    if (deviceGeneration_ != generation) return;
  }
}

void DeviceSerialPort::sendText(std::string_view text) {
  std::unique_lock lock(mutex_);
  for (std::size_t i = 0; i < text.size() && fd_ >= 0; ++i) {
    // With XON/XOFF, the board's XOFF holds every character until its XON.
    if (buffer_.peerStopped() &&
        !xonArrived_.wait_for(lock, std::chrono::seconds(kSendStallSeconds),
                              [&] { return !buffer_.peerStopped() || fd_ < 0; })) {
      postLocked(portName() + " no XON from the board for " + std::to_string(kSendStallSeconds) +
                 " seconds; sending on");
      // Without this, the next run would wait the whole time again.
      buffer_.forgetPeerStop();
    }
    // A short run at a time, so an XOFF that arrives meanwhile holds the rest.
    const std::size_t run = std::min<std::size_t>(64, text.size() - i);
    writeLocked(lock, text.substr(i, run));
    // The loop adds the last one: 150 characters go out as 64, 64 and 22, with i at 0, 64 and 128.
    i += run - 1;
  }
}

std::optional<std::string> DeviceSerialPort::takeStatusMessage() {
  std::lock_guard lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  std::string message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

}  // namespace platform::serial
