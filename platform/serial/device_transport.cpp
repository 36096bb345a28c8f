#include "platform/serial/device_transport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "line_config.h"

namespace platform::serial {

namespace {

// An open or stat that failed, as the message and the summary say it.
Refusal systemError(int error) {
  const char* brief = error == EACCES || error == EPERM ? "NO ACCESS"
                      : error == EBUSY                  ? "IN USE"
                                                        : "NOT CONNECTED";
  return {std::strerror(error), brief};
}

// The same line for its own settings: a real device keeps its number when
// plugged back in; a pseudo-terminal made anew under an old number is another.
bool sameLine(const DeviceIdentity& a, const DeviceIdentity& b) {
  return a.pseudoTerminal ? sameNode(a, b) : sameDevice(a, b);
}

}  // namespace

const termios* DeviceTransport::ownSettingsOf(const DeviceIdentity& device) const {
  const auto known = std::find_if(ownSettings_.begin(), ownSettings_.end(),
                                  [&](const OwnSettings& own) { return sameLine(own.device, device); });
  return known == ownSettings_.end() ? nullptr : &known->settings;
}

Refusal DeviceTransport::check(const DeviceIdentity& now, Attempt attempt) {
  OpenCheck check;
  check.now = now;
  check.ownTerminal = ownTerminal_;
  check.user = ::getuid();
  if (attempt == Attempt::Again && line_) {
    check.lost = &*line_;
    const std::optional<NameIdentity> name = nameIdentityOf(path_);
    check.nameRemade = name && name->link && name != lineName_;
  }
  // The process table is read only for a device that may be a terminal and
  // that we may open at all; korvidan's own terminal is refused without it.
  if (Refusal early = refusal(check); early.refused()) return early;
  const bool openable = ::access(path_.c_str(), R_OK | W_OK) == 0;
  if (openable && mayBeATerminal(now)) check.terminal = judge_.judge(now, path_);
  return refusal(check);
}

Refusal DeviceTransport::open(const LineSettings& settings, Attempt attempt) {
  close(true);
  path_ = devicePath_ ? devicePath_(settings.port) : std::string();
  if (path_.empty()) return {"no device set in KORVIDAN.MAP", "NO DEVICE IN MAP"};
  // Judge what the path names before opening it: even an open with no
  // controlling-terminal effect raises the modem lines of a real port.
  const std::optional<DeviceIdentity> now = identityOfPath(path_);
  if (!now) {
    const int error = errno;
    judge_.forget();  // whatever comes under this name later is judged anew
    return systemError(error);
  }
  if (Refusal refused = check(*now, attempt); refused.refused()) return refused;

  const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return systemError(errno);
  const std::optional<DeviceIdentity> opened = identityOfDescriptor(fd);
  if (!opened || !sameNode(*opened, *now)) {
    ::close(fd);
    return {"it changed while being opened", "NOT CONNECTED"};
  }
  // Exclusive use, as serial terminals take it: another program holding the
  // line would otherwise steal half of every answer.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return {"in use by another program", "IN USE"};
  }
  ioctl(fd, TIOCEXCL);
  if (!ownSettingsOf(*now)) {
    termios found{};
    if (tcgetattr(fd, &found) == 0) ownSettings_.push_back({*now, found});
  }
  std::string error;
  if (!configureLine(fd, settings, error)) {
    if (const termios* own = ownSettingsOf(*now)) tcsetattr(fd, TCSANOW, own);
    ioctl(fd, TIOCNXCL);
    ::close(fd);
    return {error, "SETTINGS REFUSED"};
  }
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd, TIOCMBIS, &lines);  // a pty has no modem lines; that is fine
  fd_ = fd;
  line_ = *now;
  lineName_ = nameIdentityOf(path_);
  return {};
}

bool DeviceTransport::setAnew(const LineSettings& settings) {
  if (fd_ < 0 || !line_ || !devicePath_ || devicePath_(settings.port) != path_) return false;
  const std::optional<DeviceIdentity> now = identityOfPath(path_);
  std::string error;
  return now && sameNode(*now, *line_) && configureLine(fd_, settings, error);
}

void DeviceTransport::close(bool restore) {
  if (fd_ < 0) return;
  if (restore) {
    if (const termios* own = line_ ? ownSettingsOf(*line_) : nullptr) tcsetattr(fd_, TCSANOW, own);
  } else if (line_ && line_->pseudoTerminal) {
    // Lost for good: the next pseudo-terminal under its number is another.
    std::erase_if(ownSettings_, [&](const OwnSettings& own) { return sameLine(own.device, *line_); });
  }
  judge_.forget();
  ioctl(fd_, TIOCNXCL);
  flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

Transfer DeviceTransport::read(std::uint8_t* into, std::size_t most, bool hungUp) {
  const ssize_t got = ::read(fd_, into, most);
  if (got > 0) return {static_cast<std::size_t>(got), {}};
  // A raw line reads 0 when what the wait saw is gone again (the peer
  // flushed it), which is no loss; a device that went away fails its read
  // (EIO) or hangs up.
  const int error = got < 0 ? errno : 0;
  if ((error != 0 && error != EAGAIN && error != EINTR) || hungUp)
    return {0, error == 0 || error == EIO ? "disconnected" : std::strerror(error)};
  return {};
}

Transfer DeviceTransport::write(std::string_view bytes) {
  const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
  if (put >= 0) return {static_cast<std::size_t>(put), {}};
  if (errno == EAGAIN || errno == EINTR) return {};
  return {0, std::strerror(errno)};
}

}  // namespace platform::serial
