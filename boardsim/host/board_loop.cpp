#include "board_loop.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "flood_pattern.h"

namespace boardsim {

namespace {

// Beyond this much unhandled input we stop reading and let the line buffer;
// while the peer holds our output with XOFF we read on, for its XON, and
// drop what does not fit, as a serial chip overruns.
constexpr std::size_t kMaxUnhandledInput = 1 << 16;
constexpr std::size_t kReadSize = 4096;

int millisecondsUntil(std::chrono::steady_clock::time_point due) {
  // Rounded up, so poll() does not wake just before the due time: 0.3 ms left gives 1, where 0
  // would make the loop spin.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::string errorText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

BoardLoop::BoardLoop(int lineFd, int stopFd, BoardProgram& program, LoopSettings settings)
    : lineFd_(lineFd),
      stopFd_(stopFd),
      program_(program),
      settings_(std::move(settings)),
      pacer_(settings_.speedMhz) {}

std::string BoardLoop::run() {
  if (settings_.floodNow) output_.push(floodText(settings_.floodBytes));
  for (;;) {
    processInput();
    runProgram();
    std::array<pollfd, 2> fds{pollfd{stopFd_, POLLIN, 0}, pollfd{lineFd_, 0, 0}};
    if (input_.size() < kMaxUnhandledInput || output_.held()) fds[1].events |= POLLIN;
    if (!output_.sendable().empty()) fds[1].events |= POLLOUT;
    if (::poll(fds.data(), fds.size(), pollTimeoutMs()) < 0) {
      if (errno == EINTR) continue;
      return errorText("poll failed");
    }
    if (fds[0].revents != 0) return {};
    if ((fds[1].revents & POLLIN) != 0) {
      if (std::string error = readLine(); !error.empty()) return error;
    } else if ((fds[1].revents & (POLLHUP | POLLERR)) != 0) {
      return "the pseudo-terminal was closed";
    }
    if ((fds[1].revents & POLLOUT) != 0) {
      if (std::string error = writeLine(); !error.empty()) return error;
    }
    endBusyWhenDue();
  }
}

std::string BoardLoop::readLine() {
  std::array<char, kReadSize> buffer;
  const ssize_t got = ::read(lineFd_, buffer.data(), buffer.size());
  if (got < 0) return errno == EAGAIN || errno == EINTR ? std::string() : errorText("reading the line failed");
  if (got == 0) return "the pseudo-terminal was closed";
  if (settings_.log != nullptr) settings_.log->record(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  for (ssize_t i = 0; i < got; ++i) {
    const char byte = buffer[i];
    // A scan code after NUL is a key (Alt+W is NUL 11), not flow control.
    const bool flowControl = program_.obeysFlowControl() && !afterNul_ && output_.takeFlowControl(byte);
    afterNul_ = byte == 0 && !afterNul_;
    if (!flowControl && input_.size() < kMaxUnhandledInput + kReadSize) input_ += byte;
  }
  return {};
}

std::string BoardLoop::writeLine() {
  const std::string_view pending = output_.sendable();
  const ssize_t written = ::write(lineFd_, pending.data(), pending.size());
  if (written < 0) return errno == EAGAIN || errno == EINTR ? std::string() : errorText("writing the line failed");
  output_.consume(static_cast<std::size_t>(written));
  return {};
}

void BoardLoop::processInput() {
  std::size_t handled = 0;
  while (!busy_ && handled < input_.size() && !output_.full()) {
    Reply reply = program_.receive(input_[handled++]);
    if (reply.loadLineTaken && settings_.busyAfterLoadLine.count() > 0) {
      output_.push(std::string(1, kXoff));
      replyAfterBusy_ = std::move(reply.text);
      busy_ = true;
      busyUntil_ = Clock::now() + settings_.busyAfterLoadLine;
    } else {
      output_.push(reply.text);
    }
  }
  input_.erase(0, handled);
}

void BoardLoop::endBusyWhenDue() {
  if (!busy_ || Clock::now() < busyUntil_) return;
  output_.push(std::string(1, kXon) + replyAfterBusy_);
  replyAfterBusy_.clear();
  busy_ = false;
}

bool BoardLoop::programMayRun() const { return program_.runnable() && !output_.full(); }

void BoardLoop::runProgram() {
  if (!program_.runnable()) {
    if (paced_) restingSince_ = Clock::now();
    paced_ = false;  // after a stop or a wait, count anew
  }
  if (!programMayRun()) return;
  Clock::time_point now = Clock::now();
  if (!paced_) {
    // A board keeps time while its CPU waits: the rest, in E cycles, first.
    if (restingSince_) program_.rested(pacer_.cyclesIn(now - *restingSince_));
    restingSince_.reset();
    pacer_.restart(now, program_.cycles());
    paced_ = true;
    nextSlice_ = now;
  }
  if (now < nextSlice_) return;
  output_.push(program_.runSlice(pacer_.sliceCycles()));
  if (settings_.afterSlice) settings_.afterSlice();
  now = Clock::now();
  nextSlice_ = now + pacer_.waitBeforeNextSlice(now, program_.cycles());
}

int BoardLoop::pollTimeoutMs() const {
  int timeout = busy_ ? millisecondsUntil(busyUntil_) : -1;
  if (programMayRun()) {
    const int untilSlice = millisecondsUntil(nextSlice_);
    // A timeout of -1 means no limit, and min() alone would pick it over a slice due in 5 ms.
    timeout = timeout < 0 ? untilSlice : std::min(timeout, untilSlice);
  }
  return timeout;
}

}  // namespace boardsim
