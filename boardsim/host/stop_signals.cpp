/*
 * Passes a signal from its handler to the poll loop through a pipe.
 */
#include "stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace boardsim {

namespace {

// The handler can reach only a plain global; it is set while an instance lives.
volatile sig_atomic_t gWriteFd = -1;

// May interrupt any code, so it keeps to write(), which is async-signal-safe, and restores errno
// for the code it interrupted.
extern "C" void requestStop(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = ::write(gWriteFd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals() {
  int fds[2];
  // Non-blocking, so the handler cannot hang on a full pipe; a byte lost then does no harm, as the
  // pipe is readable already.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot make the signal pipe");
  }
  readFd_ = fds[0];
  gWriteFd = fds[1];
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, &oldInt_);
  ::sigaction(SIGTERM, &action, &oldTerm_);
  ::sigaction(SIGHUP, &action, &oldHup_);
}

StopSignals::~StopSignals() {
  ::sigaction(SIGINT, &oldInt_, nullptr);
  ::sigaction(SIGTERM, &oldTerm_, nullptr);
  ::sigaction(SIGHUP, &oldHup_, nullptr);
  ::close(gWriteFd);
  gWriteFd = -1;
  ::close(readFd_);
}

}  // namespace boardsim
