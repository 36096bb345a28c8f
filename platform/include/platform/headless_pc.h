// A PC in memory, for tests: video memory without a display, scripted input
// and a virtual clock.
//
// The script is a list of steps; each idle() delivers the next step (a key,
// an Alt chord, a mouse event, a pause) and advances the virtual clock by the
// idle time (kVirtualIdleMilliseconds for an idle until the next event), so
// time-outs pass instantly and a scenario runs in microseconds.
// When the script is spent and the program keeps waiting for longer than
// `scriptTimeout` of virtual time, idle() throws ScriptExhausted, so a test
// that expected a widget to end fails instead of hanging.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/pc.h"

namespace platform {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("headless script exhausted while the program waits for input") {}
};

class HeadlessPc : public Pc {
 public:
  // How far the virtual clock moves in an idle until the next event.
  static constexpr int kVirtualIdleMilliseconds = 20;

  explicit HeadlessPc(int rows = 25, bool colour = true, bool mousePresent = true);

  int adapterCode() const override { return colour_ ? 4 : 0; }
  void pollInput() override {}
  void idle(int milliseconds) override;
  void wake() override {}
  void flush() override { ++flushes_; }
  std::uint32_t ticks() override;
  double secondsSinceMidnight() override { return clock_; }
  std::tm localTime() override;
  void sleep(double seconds) override { clock_ += seconds; }
  void beep() override { ++beeps_; }
  void suspend() override { ++suspends_; }
  void resume() override {}

  // --- the script; each call adds steps ---
  void type(std::string_view keys);        // one ASCII key per step
  void extended(std::uint8_t scan);        // one extended key
  void altChord(char letter);              // Alt held with a letter
  void menuKey();                          // F10: Alt without a letter
  void mousePress(int row, int col, int button = 0);
  void mouseRelease(int row, int col, int button = 0);
  void mouseMove(int row, int col);
  void click(int row, int col, int button = 0);  // press, then release
  void pause(double seconds);              // a step in which nothing happens
  void step(std::function<void(HeadlessPc&)> action);

  bool scriptDone() const { return script_.empty(); }
  void setClock(double secondsSinceMidnight) { clock_ = secondsSinceMidnight; }
  double scriptTimeout = 3600.0;

  int flushes() const { return flushes_; }
  int beeps() const { return beeps_; }
  int suspends() const { return suspends_; }

 private:
  bool colour_;
  double clock_ = 12 * 3600.0;
  double idleSinceLastStep_ = 0.0;
  std::deque<std::function<void(HeadlessPc&)>> script_;
  int flushes_ = 0;
  int beeps_ = 0;
  int suspends_ = 0;
};

}  // namespace platform
