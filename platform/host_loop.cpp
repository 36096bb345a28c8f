#include "host_loop.h"

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "tty_guard.h"
#include "wait_plan.h"
#include "wall_clock.h"

namespace platform {
namespace {

constexpr int kFrameMilliseconds = 16;
constexpr std::size_t kMaxWatched = 8;  // the wake-up pipe and the input sources
// How long after input, a wake-up, a resume or a paced sleep the program
// counts as busy: its one-shot looks may repeat a question by chance, so
// its empty polls sleep a frame at most (see WaitReasons::stirred).
constexpr std::int64_t kStirredMilliseconds = 250;

constexpr std::uint8_t kCtrlC = 3;

bool isQuitUnderNotice(const InputEvent& event) {
  return event.kind == InputEvent::Kind::Ascii && event.code == kCtrlC;
}

}  // namespace

HostLoop::HostLoop(const HostOptions& options, const std::function<TtyBackend()>& open)
    : Pc(options.rows, options.mouse, EmptyPolls::IdleWhenRepeated) {
  tty_guard::arm(options.ttyFd, [this] { shutDown(); });
  try {
    backend_ = open();
  } catch (...) {
    tty_guard::disarm();
    throw;
  }
  renderer_ = ScreenRenderer(backend_.display->utf8());
  tty_guard::setResetSequence(backend_.display->resetSequence());
  flush();
}

HostLoop::~HostLoop() {
  tty_guard::restoreNow();  // calls shutDown() unless an exit path already did
  shutDown();
  tty_guard::disarm();
}

void HostLoop::shutDown() {
  if (closed_) return;
  closed_ = true;
  backend_.display->close();
}

void HostLoop::followTtySize() {
  backend_.display->followSize();
  renderer_.invalidate();
  flush();  // the screen's new place on the terminal counts for the input that follows
}

void HostLoop::pollInput() {
  if (closed_ || suspended_) return;
  if (tty_guard::takeResize()) followTtySize();
  events_.clear();
  for (InputSource* source : backend_.inputs) source->read(events_);
  if (!events_.empty()) lastStirMs_ = steadyMilliseconds();
  for (const InputEvent& event : events_) {
    if (event.kind == InputEvent::Kind::Resize) {
      followTtySize();
    } else if (!renderer_.tooSmall()) {
      deliver(event, keyboard(), mouse(), renderer_.placement());
    } else if (isQuitUnderNotice(event)) {
      quitUnderNotice();
    }
    // Under the too-small notice every other key and click is dropped: it
    // would act on a screen the user cannot see.
  }
  if (steadyMilliseconds() - lastFlush_ >= kFrameMilliseconds) flush();
}

void HostLoop::idle(int milliseconds) {
  forgetPolls();
  flush();
  const bool watchInput = !closed_ && !suspended_;  // a lent terminal's input is not ours
  WaitReasons reasons;
  reasons.nowMs = steadyMilliseconds();
  reasons.requestedMs = milliseconds;
  if (callerDeadline_ && *callerDeadline_ <= reasons.nowMs) callerDeadline_.reset();
  reasons.callerDeadlineMs = callerDeadline_;
  reasons.held = mouse().present() && mouse().buttonMask() != 0;
  reasons.stirred = reasons.nowMs - lastStirMs_ < kStirredMilliseconds;
  if (const std::optional<double> due = keyboard().altReleaseDue()) {
    reasons.altReleaseDeadlineMs = altReleaseDeadlineMs(reasons.nowMs, secondsSinceMidnight(), *due);
  }
  pollfd fds[kMaxWatched];
  nfds_t count = 0;
  fds[count++] = {tty_guard::wakeFd(), POLLIN, 0};
  if (watchInput) {
    for (InputSource* source : backend_.inputs) {
      if (count == kMaxWatched) break;
      fds[count++] = {source->fd(), POLLIN, 0};
      if (const std::optional<std::int64_t> due = source->deadline()) {
        reasons.inputDeadlineMs = reasons.inputDeadlineMs ? std::min(*reasons.inputDeadlineMs, *due) : *due;
      }
    }
  }
  if (poll(fds, count, sleepMilliseconds(reasons)) <= 0) return;
  lastStirMs_ = steadyMilliseconds();
  if (fds[0].revents) tty_guard::drainWake();
  for (nfds_t k = 1; k < count; ++k) {
    if (fds[k].revents & (POLLHUP | POLLERR | POLLNVAL)) ttyGone();
  }
}

void HostLoop::wake() { tty_guard::wakeUp(); }

void HostLoop::wakeAfter(double seconds) {
  const std::int64_t due =
      steadyMilliseconds() + static_cast<std::int64_t>(std::ceil(std::max(seconds, 0.0) * 1000));
  if (!callerDeadline_ || due < *callerDeadline_) callerDeadline_ = due;
}

void HostLoop::quitUnderNotice() {
  // Ends as an interrupt from the keyboard does: the terminal is put back
  // and nothing is saved, as nothing else can be done unseen.
  raise(SIGINT);
  tty_guard::restoreNow();
  std::exit(128 + SIGINT);
}

void HostLoop::ttyGone() {
  // The window was closed or the line dropped: end as a hang-up does.
  raise(SIGHUP);
  tty_guard::restoreNow();
  std::exit(129);
}

void HostLoop::flush() {
  if (closed_ || suspended_) return;
  renderer_.render(video(), mouse(), backend_.display->writer());
  lastFlush_ = steadyMilliseconds();
}

std::uint32_t HostLoop::ticks() { return biosTicks(secondsSinceLocalMidnight()); }
double HostLoop::secondsSinceMidnight() { return secondsSinceLocalMidnight(); }
std::tm HostLoop::localTime() { return localNow(); }
void HostLoop::beep() { backend_.display->beep(); }

void HostLoop::sleep(double seconds) {
  flush();
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  lastStirMs_ = steadyMilliseconds();
}

void HostLoop::suspend() {
  if (suspended_ || closed_) return;
  flush();
  backend_.display->lend();
  suspended_ = true;
  tty_guard::setLent(true);
}

void HostLoop::resume() {
  if (!suspended_ || closed_) return;
  tty_guard::setLent(false);
  suspended_ = false;
  lastStirMs_ = steadyMilliseconds();
  tty_guard::takeResize();
  backend_.display->takeBack();
  for (InputSource* source : backend_.inputs) source->restart();
  followTtySize();  // repaints too; the window may have changed while it was lent
}

}  // namespace platform
