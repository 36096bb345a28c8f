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

void MouseDriver::reset() {
  showLevel_ = 0;
  buttons_ = 0;
  presses_ = {};
  releases_ = {};
  minX_ = 0;
  maxX_ = 639;
  minY_ = 0;
  maxY_ = 199;
}

void MouseDriver::call(std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx) {
  if (!present_) {
    ax = bx = cx = dx = 0;
    return;
  }
  switch (ax) {
    case 0x00:  // reset: AX = FFFFh when installed, BX = number of buttons
      reset();
      ax = 0xFFFF;
      bx = kButtons;
      break;
    case 0x01:  // show cursor
      if (showLevel_ < 1) ++showLevel_;
      break;
    case 0x02:  // hide cursor
      --showLevel_;
      break;
    case 0x03:  // buttons and position
      bx = buttons_;
      cx = x_;
      dx = y_;
      break;
    case 0x05:    // press data of button BX
    case 0x06: {  // release data of button BX
      const int button = bx < kButtons ? bx : 0;
      Counter& counter = (ax == 0x05 ? presses_ : releases_)[button];
      ax = buttons_;
      bx = counter.count;
      cx = counter.x;
      dx = counter.y;
      counter.count = 0;
      break;
    }
    case 0x07:  // horizontal limits
      minX_ = std::min(cx, dx);
      maxX_ = std::max(cx, dx);
      x_ = clampX(x_);
      break;
    case 0x08:  // vertical limits
      minY_ = std::min(cx, dx);
      maxY_ = std::max(cx, dx);
      y_ = clampY(y_);
      break;
    case 0x0A:  // text cursor: masks kept; the renderer inverts the cell
      cursorScreenMask_ = cx;
      cursorMask_ = dx;
      break;
    case 0x24:  // version, type and interrupt line
      bx = 0x0626;
      cx = static_cast<std::uint16_t>(kTypePs2 << 8 | kIrqPs2);
      break;
    default:
      break;
  }
}

}  // namespace platform
