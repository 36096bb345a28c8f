/*
 * Plays scripted input to a program on a virtual clock, without real waiting. The input methods
 * only queue actions; each idle() advances the clock, then runs the oldest action, which feeds the
 * keyboard or mouse model. Ticks and local time come from the same clock.
 */
#include "platform/headless_pc.h"

#include <cmath>

namespace platform {

HeadlessPc::HeadlessPc(int rows, bool colour, bool mousePresent) : Pc(rows, mousePresent), colour_(colour) {}

void HeadlessPc::idle(int milliseconds) {
  flush();
  const double seconds = (milliseconds < 0 ? kVirtualIdleMilliseconds : milliseconds) / 1000.0;
  clock_ += seconds;
  if (!script_.empty()) {
    auto action = std::move(script_.front());
    // Removed before it runs, so an action that itself idles goes on to the next step instead of
    // repeating.
    script_.pop_front();
    idleSinceLastStep_ = 0.0;
    action(*this);
    return;
  }
  idleSinceLastStep_ += seconds;
  // Only idles without a step add up: at 20 ms each, the default limit of 3600 s takes about
  // 180,000 of them.
  if (idleSinceLastStep_ > scriptTimeout) throw ScriptExhausted();
}

std::uint32_t HeadlessPc::ticks() { return static_cast<std::uint32_t>(std::floor(clock_ * kTicksPerSecond)); }

// The date is fixed; the hour wraps at 24 without moving the day.
std::tm HeadlessPc::localTime() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 22;
  const long s = static_cast<long>(clock_);
  t.tm_hour = static_cast<int>(s / 3600 % 24);
  t.tm_min = static_cast<int>(s / 60 % 60);
  t.tm_sec = static_cast<int>(s % 60);
  return t;
}

void HeadlessPc::step(std::function<void(HeadlessPc&)> action) { script_.push_back(std::move(action)); }

void HeadlessPc::type(std::string_view keys) {
  for (char c : keys) step([c](HeadlessPc& pc) { pc.keyboard().pushAscii(static_cast<std::uint8_t>(c)); });
}

void HeadlessPc::extended(std::uint8_t scan) {
  step([scan](HeadlessPc& pc) { pc.keyboard().pushExtended(scan); });
}

void HeadlessPc::altChord(char letter) {
  step([letter](HeadlessPc& pc) { pc.keyboard().pushAltChord(static_cast<std::uint8_t>(letter)); });
}

void HeadlessPc::menuKey() {
  step([](HeadlessPc& pc) { pc.keyboard().requestMenuBar(); });
}

void HeadlessPc::mousePress(int row, int col, int button) {
  step([=](HeadlessPc& pc) { pc.mouse().buttonEvent(button, true, row, col); });
}

void HeadlessPc::mouseRelease(int row, int col, int button) {
  step([=](HeadlessPc& pc) { pc.mouse().buttonEvent(button, false, row, col); });
}

void HeadlessPc::mouseMove(int row, int col) {
  step([=](HeadlessPc& pc) { pc.mouse().moveTo(row, col); });
}

void HeadlessPc::click(int row, int col, int button) {
  mousePress(row, col, button);
  mouseRelease(row, col, button);
}

void HeadlessPc::pause(double seconds) {
  // The pause adds to the idle's own time: pause(2) in a 20 ms idle moves the clock 2.02 s.
  step([seconds](HeadlessPc& pc) { pc.sleep(seconds); });
}

}  // namespace platform
