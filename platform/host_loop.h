// The PC on the host's tty: one loop that owns waiting, wake-ups, resize
// and lending the terminal, over a backend's display and input sources.
//
// pollInput() reads what the sources have and sends the screen at most once
// a frame; while the terminal is too small for the screen (the renderer's
// notice shows) it drops every key and click, and Ctrl+C ends the program; idle() sends the screen and sleeps in poll() on the sources and
// the wake-up pipe until an event or the next deadline of the waiting rule
// (wait_plan.h), so an idle program uses no CPU and wakes only for the clock.
//
// Ownership. The loop owns the terminal while it exists; the tty guard
// (tty_guard.h) restores it on every way out, signals and fatal errors
// included. Only one exists at a time. Its functions are for one thread,
// except wake().
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/pc.h"
#include "screen_renderer.h"
#include "tty_backend.h"

namespace platform {

struct HostOptions {
  int rows = 25;
  bool mouse = true;
  int ttyFd = 1;  // the descriptor whose modes the guard saves and restores
};

class HostLoop final : public Pc {
 public:
  // Arms the tty guard, then opens the backend (which may throw).
  HostLoop(const HostOptions& options, const std::function<TtyBackend()>& open);
  ~HostLoop() override;

  int adapterCode() const override {
    return backend_.display->writer().depth() != ColourDepth::Monochrome ? 4 : 0;
  }
  void pollInput() override;
  void idle(int milliseconds) override;
  void wake() override;
  void wakeAfter(double seconds) override;
  void flush() override;

  std::uint32_t ticks() override;
  double secondsSinceMidnight() override;
  std::tm localTime() override;
  void sleep(double seconds) override;
  void beep() override;

  void suspend() override;
  void resume() override;

 private:
  void followTtySize();
  [[noreturn]] void ttyGone();
  [[noreturn]] void quitUnderNotice();
  void shutDown();

  TtyBackend backend_;
  ScreenRenderer renderer_{true};
  bool suspended_ = false;
  bool closed_ = false;
  std::int64_t lastStirMs_ = 0;  // the last input, wake-up, resume or paced sleep
  std::int64_t lastFlush_ = 0;
  std::optional<std::int64_t> callerDeadline_;
  std::vector<InputEvent> events_;
};

}  // namespace platform
