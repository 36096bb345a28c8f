#include "platform/serial/device_transport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "line_config.h"

namespace platform::serial {

std::string DeviceTransport::open(const LineSettings& settings, Attempt attempt) {
  close(true);
  path_ = devicePath_ ? devicePath_(settings.port) : std::string();
  if (path_.empty()) return "no device set in KORVIDAN.MAP";
  // Judge what the path names before opening it: even an open with no
  // controlling-terminal effect raises the modem lines of a real port.
  struct stat named {};
  if (::stat(path_.c_str(), &named) != 0) return std::strerror(errno);
  OpenCheck check;
  check.now = identityOf(named);
  check.someonesTerminal = check.now.characterDevice && isControllingTerminal(check.now.device);
  check.lost = attempt == Attempt::Again && line_ ? &*line_ : nullptr;
  check.user = ::getuid();
  if (std::string why = refusal(check); !why.empty()) return why;

  const int fd = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat opened {};
  if (fstat(fd, &opened) != 0 || !sameDevice(identityOf(opened), check.now)) {
    ::close(fd);
    return "it changed while being opened";
  }
  // Exclusive use, as serial terminals take it: another program holding the
  // line would otherwise steal half of every answer.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return "in use by another program";
  }
  ioctl(fd, TIOCEXCL);
  haveSavedLine_ = tcgetattr(fd, &savedLine_) == 0;
  std::string error;
  if (!configureLine(fd, settings, error)) {
    ::close(fd);
    return error;
  }
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd, TIOCMBIS, &lines);  // a pty has no modem lines; that is fine
  tcflush(fd, TCIFLUSH);
  fd_ = fd;
  if (attempt == Attempt::First) line_ = check.now;
  return {};
}

void DeviceTransport::close(bool restore) {
  if (fd_ < 0) return;
  if (restore && haveSavedLine_) tcsetattr(fd_, TCSANOW, &savedLine_);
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
