#include "platform/pc.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kKeyPoll = 0;
constexpr std::uint16_t kStatus = 0x03, kPresses = 0x05, kReleases = 0x06;
// A mouse poll is known by its function and, for the counters, its button.
int mousePoll(std::uint16_t function, int button) {
  return 1 + function * 4 + (function == kStatus ? 0 : button);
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

void Pc::beforeMousePoll(int what) {
  pollInput();
  // Typed-ahead keys are work to do: a mouse poll only sleeps when the
  // keyboard is quiet too, so a paste is not slowed to one key per idle.
  if (mouse_.present() && !mouse_.takeNewEvents() && !keyboard_.waiting() && idleFor(what)) {
    idleAfterEmptyPoll(what);
    pollInput();
    mouse_.takeNewEvents();
  }
}

MouseDriver::Status Pc::mouseStatus() {
  beforeMousePoll(mousePoll(kStatus, 0));
  return mouse_.status();
}

MouseDriver::Clicks Pc::mousePresses(int button) {
  beforeMousePoll(mousePoll(kPresses, button));
  return mouse_.takePresses(button);
}

MouseDriver::Clicks Pc::mouseReleases(int button) {
  beforeMousePoll(mousePoll(kReleases, button));
  return mouse_.takeReleases(button);
}

void Pc::mouseCall(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  const bool isPoll = ax == kStatus || ax == kPresses || ax == kReleases;
  if (isPoll) {
    beforeMousePoll(mousePoll(ax, bx));
  } else {
    pollInput();
  }
  mouse_.call(ax, bx, cx, dx);
}

}  // namespace platform
