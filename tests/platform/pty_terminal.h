// A pseudo-terminal for driving a real tty PC: the PC gets the slave
// side, the test types into the master side, and a thread collects what the
// PC sends so ncurses never blocks on a full pty.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace platform::testing {

class PtyTerminal {
 public:
  explicit PtyTerminal(int lines = 25, int columns = 80) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(lines);
    size.ws_col = static_cast<unsigned short>(columns);
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  }
  ~PtyTerminal() {
    stopReading();
    ::close(slave_);
    ::close(master_);
  }
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  int slave() const { return slave_; }
  int master() const { return master_; }

  // Collects the PC's output on a thread until stopReading().
  void startReading() {
    reading_ = true;
    reader_ = std::thread([this] {
      char buffer[4096];
      while (reading_) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 20) <= 0) continue;
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) continue;
        std::lock_guard lock(mutex_);
        output_.append(buffer, static_cast<std::size_t>(n));
      }
    });
  }
  void stopReading() {
    reading_ = false;
    if (reader_.joinable()) reader_.join();
  }

  // Everything received since the last call.
  std::string takeOutput() {
    std::lock_guard lock(mutex_);
    std::string out;
    out.swap(output_);
    return out;
  }
  // Waits until the output has been quiet for `quietMs` (or 2 s passed) and
  // returns it: the whole answer to one flush.
  std::string settledOutput(int quietMs = 60) {
    std::string all;
    for (int waited = 0; waited < 2000; waited += quietMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(quietMs));
      std::string more = takeOutput();
      if (more.empty() && !all.empty()) break;
      all += more;
    }
    return all;
  }

  void type(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw std::runtime_error("cannot write to the pty");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }
  // Waits (up to a second) until typed bytes can be read on the slave side.
  bool inputArrived() const {
    pollfd fd{slave_, POLLIN, 0};
    return poll(&fd, 1, 1000) > 0;
  }

  void resize(int lines, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(lines);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::atomic<bool> reading_{false};
  std::thread reader_;
  std::mutex mutex_;
  std::string output_;
};

}  // namespace platform::testing
