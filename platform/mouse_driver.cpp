#include "platform/mouse_driver.h"

#include <algorithm>

namespace platform {

std::uint16_t MouseDriver::clampX(int x) const {
  return static_cast<std::uint16_t>(std::clamp<int>(x, minX_, maxX_));
}
std::uint16_t MouseDriver::clampY(int y) const {
  return static_cast<std::uint16_t>(std::clamp<int>(y, minY_, maxY_));
}

void MouseDriver::moveTo(int row, int col) {
  x_ = clampX((col - 1) * 8);
  y_ = clampY((row - 1) * 8);
  newEvents_ = true;
}

void MouseDriver::buttonEvent(int button, bool pressed, int row, int col) {
  if (button < 0 || button >= kButtons) return;
  moveTo(row, col);
  const auto bit = static_cast<std::uint16_t>(1u << button);
  Counter& counter = pressed ? presses_[button] : releases_[button];
  if (pressed == ((buttons_ & bit) != 0)) return;  // repeated report of the same state
  buttons_ = pressed ? (buttons_ | bit) : (buttons_ & ~bit);
  ++counter.count;
  counter.x = x_;
  counter.y = y_;
}

bool MouseDriver::takeNewEvents() {
  const bool any = newEvents_;
  newEvents_ = false;
  return any;
}

bool MouseDriver::reset() {
  if (!present_) return false;
  showLevel_ = 0;
  buttons_ = 0;
  presses_ = {};
  releases_ = {};
  minX_ = 0;
  maxX_ = 639;
  minY_ = 0;
  maxY_ = 199;
  return true;
}

void MouseDriver::showPointer() {
  if (present_ && showLevel_ < 1) ++showLevel_;
}

void MouseDriver::hidePointer() {
  if (present_) --showLevel_;
}

MouseDriver::Status MouseDriver::status() const {
  if (!present_) return {};
  return {buttons_, {x_, y_}};
}

MouseDriver::Clicks MouseDriver::take(std::array<Counter, kButtons>& counters, int button) {
  if (!present_) return {};
  Counter& counter = counters[button >= 0 && button < kButtons ? static_cast<std::size_t>(button) : kLeft];
  const Clicks clicks{counter.count, {counter.x, counter.y}};
  counter.count = 0;
  return clicks;
}

MouseDriver::Clicks MouseDriver::takePresses(int button) { return take(presses_, button); }
MouseDriver::Clicks MouseDriver::takeReleases(int button) { return take(releases_, button); }

void MouseDriver::setHorizontalLimits(std::uint16_t first, std::uint16_t last) {
  if (!present_) return;
  minX_ = std::min(first, last);
  maxX_ = std::max(first, last);
  x_ = clampX(x_);
}

void MouseDriver::setVerticalLimits(std::uint16_t first, std::uint16_t last) {
  if (!present_) return;
  minY_ = std::min(first, last);
  maxY_ = std::max(first, last);
  y_ = clampY(y_);
}

void MouseDriver::setTextCursor(std::uint16_t screenMask, std::uint16_t cursorMask) {
  if (!present_) return;
  cursorScreenMask_ = screenMask;
  cursorMask_ = cursorMask;
}

MouseDriver::Kind MouseDriver::kind() const {
  if (!present_) return {};
  return {kTypePs2, kIrqPs2};
}

void MouseDriver::call(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  if (!present_) {
    ax = bx = cx = dx = 0;
    return;
  }
  const auto answer = [&](const Clicks& clicks) {
    ax = buttons_;
    bx = clicks.count;
    cx = clicks.at.x;
    dx = clicks.at.y;
  };
  switch (ax) {
    case 0x00:  // reset: AX = FFFFh when installed, BX = number of buttons
      reset();
      ax = 0xFFFF;
      bx = kButtons;
      break;
    case 0x01:
      showPointer();
      break;
    case 0x02:
      hidePointer();
      break;
    case 0x03: {
      const Status now = status();
      bx = now.buttons;
      cx = now.at.x;
      dx = now.at.y;
      break;
    }
    case 0x05:  // AX = the buttons down now
      answer(takePresses(bx));
      break;
    case 0x06:
      answer(takeReleases(bx));
      break;
    case 0x07:
      setHorizontalLimits(cx, dx);
      break;
    case 0x08:
      setVerticalLimits(cx, dx);
      break;
    case 0x0A:  // BX (software or hardware cursor) is not looked at
      setTextCursor(cx, dx);
      break;
    case 0x24: {  // BX = version 6.26, CH = type, CL = interrupt line
      const Kind k = kind();
      bx = 0x0626;
      cx = static_cast<std::uint16_t>(k.type << 8 | k.irq);
      break;
    }
    default:
      break;
  }
}

}  // namespace platform
