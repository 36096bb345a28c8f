#include "tty_guard.h"

#include "tty_output.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace platform::tty_guard {
namespace {

constexpr std::array<int, 9> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                            SIGBUS, SIGFPE,  SIGILL, SIGABRT};

// Shared with signal handlers, so plain data of fixed size.
struct State {
  std::atomic<bool> armed{false};
  std::atomic<bool> lent{false};
  std::atomic<bool> resized{false};
  int fd = -1;
  termios saved{};
  char reset[256] = {};
  // Atomic because a handler can read it while setResetSequence() is replacing the bytes.
  std::atomic<std::size_t> resetLength{0};
  int wakeRead = -1;
  int wakeWrite = -1;
  std::array<struct sigaction, kEndingSignals.size()> previous{};
  struct sigaction previousWinch {};
  std::function<void()> restore;
  std::terminate_handler previousTerminate = nullptr;
  bool exitHooksInstalled = false;
};

State& state() {
  static State s;
  return s;
}

// Only async-signal-safe calls: write and tcsetattr.
void restoreFromSignal() {
  State& s = state();
  // The exchange lets a single caller through; a second signal or a later restoreNow() finds false
  // and returns.
  if (!s.armed.exchange(false)) return;
  writeAll(s.fd, std::string_view(s.reset, s.resetLength.load()));
  tcsetattr(s.fd, TCSADRAIN, &s.saved);
}

void onEndingSignal(int signal) {
  State& s = state();
  if ((signal == SIGINT || signal == SIGQUIT) && s.lent.load()) return;  // the outside program's Ctrl+C
  const int savedErrno = errno;
  restoreFromSignal();
  // Default action again, then the same signal: the exit status says how we ended.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  errno = savedErrno;
  // The signal is blocked while its own handler runs, so this one stays pending and ends the
  // process when the handler returns.
  raise(signal);
}

void onResize(int) {
  const int savedErrno = errno;
  // Set before the wake-up, so a loop roused by the pipe already sees the resize.
  state().resized.store(true);
  wakeUp();
  errno = savedErrno;
}

void onTerminate() {
  restoreNow();
  std::terminate_handler next = state().previousTerminate;
  if (next) next();
  std::abort();
}

void makeWakePipe() {
  State& s = state();
  // The pipe is made once and kept, so wakeFd() stays the same across arm() calls.
  if (s.wakeRead >= 0) return;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error("cannot create the wake-up pipe: " + std::string(std::strerror(errno)));
  s.wakeRead = fds[0];
  s.wakeWrite = fds[1];
}

}  // namespace

void arm(int fd, std::function<void()> restore) {
  State& s = state();
  if (s.armed.load()) throw std::logic_error("the terminal is already in use by another terminal PC");
  makeWakePipe();
  s.fd = fd;
  tcgetattr(fd, &s.saved);
  s.restore = std::move(restore);
  s.resetLength.store(0);
  s.lent.store(false);
  s.resized.store(false);

  struct sigaction action {};
  action.sa_handler = onEndingSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &s.previous[i]);
    // A signal the caller ignores (nohup) stays ignored.
    if (s.previous[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
  }
  struct sigaction winch {};
  winch.sa_handler = onResize;
  winch.sa_flags = SA_RESTART;
  sigemptyset(&winch.sa_mask);
  sigaction(SIGWINCH, &winch, &s.previousWinch);

  if (!s.exitHooksInstalled) {
    // Registered once, as atexit() cannot be undone; when nothing is armed the hook does nothing.
    // The static state was built before this call, so it is destroyed only after the hook has run.
    std::atexit(restoreNow);
    s.previousTerminate = std::set_terminate(onTerminate);
    s.exitHooksInstalled = true;
  }
  // Armed last: a signal during the set-up finds nothing to restore and just ends the program.
  s.armed.store(true);
}

void setResetSequence(const std::string& sequence) {
  State& s = state();
  const std::size_t length = std::min(sequence.size(), sizeof s.reset);
  // Length 0 while the bytes change: a signal in between writes no reset string rather than a mix
  // of old and new.
  s.resetLength.store(0);
  std::memcpy(s.reset, sequence.data(), length);
  s.resetLength.store(length);
}

void setLent(bool lent) { state().lent.store(lent); }

void disarm() {
  State& s = state();
  // Cleared before the handlers go back, so a signal arriving meanwhile leaves the terminal alone.
  s.armed.store(false);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    sigaction(kEndingSignals[i], &s.previous[i], nullptr);
  sigaction(SIGWINCH, &s.previousWinch, nullptr);
  s.restore = nullptr;
}

void restoreNow() {
  State& s = state();
  if (!s.armed.exchange(false)) return;
  if (s.restore) s.restore();
  tcsetattr(s.fd, TCSADRAIN, &s.saved);
}

int wakeFd() {
  makeWakePipe();
  return state().wakeRead;
}

void wakeUp() {
  const int fd = state().wakeWrite;
  if (fd < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);  // a full pipe already wakes
}

void drainWake() {
  char buffer[64];
  // The read end is non-blocking, so the loop ends with an error once the pipe is empty.
  while (::read(state().wakeRead, buffer, sizeof buffer) > 0) {
  }
}

bool takeResize() { return state().resized.exchange(false); }

}  // namespace platform::tty_guard
