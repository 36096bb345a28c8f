#include "platform/pc.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kKeyPoll = 0;
// A mouse poll is known by its function and, for the counters, its button.
int mousePoll(std::uint16_t function, std::uint16_t button) {
  return 1 + function * 4 + (function == 3 ? 0 : button);
}

}  // namespace

bool Pc::idleFor(int what) {
  if (emptyPolls_ == EmptyPolls::IdleAlways) return true;
  if (std::find(askedSinceIdle_.begin(), askedSinceIdle_.end(), what) != askedSinceIdle_.end()) return true;
  askedSinceIdle_.push_back(what);
  return false;
}

void Pc::idleAfterEmptyPoll(int what) {
  waitForEvent();
  // The poll that slept is the loop's own: its next look sleeps again.
  if (emptyPolls_ == EmptyPolls::IdleWhenRepeated) askedSinceIdle_.push_back(what);
}

bool Pc::keyWaiting() {
  pollInput();
  if (!keyboard_.waiting() && idleFor(kKeyPoll)) {
    idleAfterEmptyPoll(kKeyPoll);
    pollInput();
  }
  return keyboard_.waiting();
}

Key Pc::readKey() {
  if (!keyWaiting()) return {};
  return keyboard_.readKey();
}

std::uint8_t Pc::readKeyByte() {
  while (!keyWaiting()) {
  }
  return static_cast<std::uint8_t>(keyboard_.readByte());
}

void Pc::mouseCall(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  pollInput();
  const bool isPoll = ax == 0x03 || ax == 0x05 || ax == 0x06;
  // Typed-ahead keys are work to do: a mouse poll only sleeps when the
  // keyboard is quiet too, so a paste is not slowed to one key per idle.
  const int what = mousePoll(ax, bx);
  if (isPoll && mouse_.present() && !mouse_.takeNewEvents() && !keyboard_.waiting() && idleFor(what)) {
    idleAfterEmptyPoll(what);
    pollInput();
    mouse_.takeNewEvents();
  }
  mouse_.call(ax, bx, cx, dx);
}

}  // namespace platform
