// A headless PC that takes its input as the terminal backend does, with the
// idle accounting the dead-end and monkey tests judge the program by.
//
// Input arrives while the program idles, but enters the keyboard and mouse
// models only when the program takes its input in (pollInput), as bytes
// waiting on the terminal do: a wait that idles without ever taking input
// in is deaf, and is caught here as it would hang on a terminal. A program
// that polls again and again without idling is busy: it would use the whole
// CPU. Both end the run with the reason instead of hanging the test, as
// does a run that goes on for longer than any scenario needs of PC time.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/headless_pc.h"

namespace environment::testing {

struct ProgramFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TerminalLikePc : public platform::HeadlessPc {
 public:
  using Input = std::function<void(TerminalLikePc&)>;
  // More polls than this between two idles is a busy loop.
  static constexpr long kBusyPolls = 200000;
  // Idles with input arrived but not taken in before the program counts as deaf.
  static constexpr int kDeafIdles = 500;
  // More PC time than this since the start, or more idles than an hour of
  // them (a clock that stands still), is a program that runs away.
  static constexpr double kMostSeconds = 3600.0;
  static constexpr long kMostIdles = static_cast<long>(kMostSeconds * 1000 / kVirtualIdleMilliseconds);

  explicit TerminalLikePc(bool mouse) : HeadlessPc(25, true, mouse) {}

  // The user's turn, once per idle: looks at the screen, may send input.
  std::function<void()> onIdle;

  void send(Input input) { inputs_.push_back(std::move(input)); }
  bool inputOnItsWay() const { return !inputs_.empty(); }
  long idles() const { return idles_; }
  long mostPollsBetweenIdles() const { return mostPolls_; }

  void pollInput() override {
    if (++pollsSinceIdle_ > kBusyPolls) throw ProgramFault("busy: the program polls without ever idling");
    if (arrived_ && !inputs_.empty()) {
      arrived_ = false;
      Input input = std::move(inputs_.front());
      inputs_.pop_front();
      input(*this);
    }
  }

  void idle(int milliseconds) override {
    flush();
    // An idle until the next event moves the clock as the headless PC does.
    sleep((milliseconds < 0 ? kVirtualIdleMilliseconds : milliseconds) / 1000.0);
    if (++idles_ > kMostIdles || secondsSinceMidnight() - startedAt_ > kMostSeconds)
      throw ProgramFault("runaway: the program still runs after an hour of PC time");
    mostPolls_ = std::max(mostPolls_, pollsSinceIdle_);
    pollsSinceIdle_ = 0;
    if (arrived_ && ++deafIdles_ > kDeafIdles) {
      throw ProgramFault("deaf: input arrived but the program idles without taking it in");
    }
    if (!arrived_) deafIdles_ = 0;
    if (!inputs_.empty()) arrived_ = true;
    if (onIdle) onIdle();
  }

 private:
  std::deque<Input> inputs_;
  bool arrived_ = false;
  long pollsSinceIdle_ = 0;
  long mostPolls_ = 0;
  long idles_ = 0;
  int deafIdles_ = 0;
  const double startedAt_ = secondsSinceMidnight();
};

}  // namespace environment::testing
