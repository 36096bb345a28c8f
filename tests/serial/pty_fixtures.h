// Pseudo-terminals for the serial tests: a board's end of a line, a name
// that can be pointed at another device, and a terminal that is another
// session's controlling terminal.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/serial/serial_port.h"

namespace platform::serial {

using namespace std::chrono_literals;

// The board's end of a pseudo-terminal.
class Board {
 public:
  Board() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    path_ = ptsname(master_);
    termios tio{};
    // Keep the slave from opening in cooked mode before the driver sets it.
    int slave = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);
    ::close(slave);
  }
  ~Board() { hangUp(); }
  const std::string& path() const { return path_; }
  void send(std::string_view bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), (ssize_t)bytes.size());
  }
  std::string receive(std::size_t count) {
    std::string got;
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 100) > 0) {
        char chunk[256];
        const ssize_t n = ::read(master_, chunk, std::min(sizeof chunk, count - got.size()));
        if (n > 0) got.append(chunk, static_cast<std::size_t>(n));
      }
    }
    return got;
  }
  void hangUp() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string path_;
};

// Waits for `done` to come true; false when it does not within 10 s.
template <typename Predicate>
bool eventually(Predicate done) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// The line modes of a device as another program sees them.
inline termios lineSeenFrom(const std::string& path) {
  termios tio{};
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  tcgetattr(fd, &tio);
  ::close(fd);
  return tio;
}

inline LineSettings com1() { return LineSettings{1, 8, Parity::None, 9600, kHandshakeNone, "1"}; }

// The port's device path as a symbolic link in a folder of its own, so a
// test can make the name point at another device, as a replugged adapter
// or a reused pty number does.
class DeviceLink {
 public:
  explicit DeviceLink(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir_);
  }
  ~DeviceLink() { std::filesystem::remove_all(dir_); }
  void pointAt(const std::string& device) {
    std::filesystem::remove(path());
    std::filesystem::create_symlink(device, path());
  }
  std::filesystem::path path() const { return dir_ / "board"; }

 private:
  std::filesystem::path dir_;
};

// A pseudo-terminal that is the controlling terminal of another session:
// a child process makes a session of its own and takes the slave as its
// terminal, as a shell in a terminal window does, and stays until the end.
class SessionTerminal {
 public:
  SessionTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    path_ = ptsname(master_);
    int ready[2], hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      // Nothing of the parent's stays open here: a board's pty held by the
      // child would never hang up.
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != ready[1] && fd != hold[0]) ::close(fd);
      setsid();
      const int slave = ::open(path_.c_str(), O_RDWR);
      const char ok = slave >= 0 && ioctl(slave, TIOCSCTTY, 0) == 0 ? 'y' : 'n';
      [[maybe_unused]] auto n = ::write(ready[1], &ok, 1);
      char end;
      [[maybe_unused]] auto m = ::read(hold[0], &end, 1);  // until the parent closes its end
      _exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    char ok = 'n';
    [[maybe_unused]] auto n = ::read(ready[0], &ok, 1);
    ::close(ready[0]);
    taken_ = ok == 'y';
  }
  ~SessionTerminal() {
    if (hold_ >= 0) ::close(hold_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
    ::close(master_);
  }
  bool taken() const { return taken_; }
  const std::string& path() const { return path_; }

 private:
  int master_ = -1;
  std::string path_;
  pid_t child_ = -1;
  int hold_ = -1;
  bool taken_ = false;
};

inline bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag;
}

}  // namespace platform::serial
