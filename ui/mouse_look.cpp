/*
 * Asks the mouse driver directly for click counts, held buttons and positions, and turns its
 * pixels into text cells counted from 1. A mouseFlag other than 1 ends the look and the forgetting
 * at once, while the wait loop passes the flag on to MOUSE. lookAtMouse uses up the clicks it
 * reports, so its caller must act on the sample it gets; forgetClicks makes the same kind of reads
 * and drops the results.
 */
#include "mouse_look.h"

#include <cstdint>

#include "ui/primitives.h"

namespace ui {
namespace {

constexpr std::uint16_t kButtonsAndPosition = 3;
constexpr std::uint16_t kPressData = 5;
constexpr std::uint16_t kReleaseData = 6;
constexpr std::uint16_t kLeft = 0, kRight = 1;

// Pixels 0 to 7 give cell 1, pixel 8 gives cell 2.
int cellOf(std::uint16_t pixels) { return pixels / 8 + 1; }

struct Registers {
  std::uint16_t ax, bx, cx, dx;
};

// The driver itself: these reads follow the key read's wait.
Registers driver(Toolkit& tk, std::uint16_t function, std::uint16_t button) {
  Registers r{function, button, 0, 0};
  tk.pc.mouse().call(r.ax, r.bx, r.cx, r.dx);
  return r;
}

}  // namespace

MouseSample lookAtMouse(Toolkit& tk, int mouseFlag) {
  MouseSample m;
  if (mouseFlag != 1) return m;
  const Registers left = driver(tk, kReleaseData, kLeft);
  m.leftReleases = left.bx;
  m.leftReleaseRow = cellOf(left.dx);
  m.leftReleaseCol = cellOf(left.cx);
  m.rightReleases = driver(tk, kReleaseData, kRight).bx;
  const Registers press = driver(tk, kPressData, kLeft);
  m.leftPresses = press.bx;
  m.leftPressRow = cellOf(press.dx);
  m.leftPressCol = cellOf(press.cx);
  const Registers now = driver(tk, kButtonsAndPosition, 0);
  m.buttons = now.bx;
  m.row = cellOf(now.dx);
  m.col = cellOf(now.cx);
  return m;
}

void forgetClicks(Toolkit& tk, int mouseFlag) {
  if (mouseFlag != 1) return;
  for (const std::uint16_t button : {kLeft, kRight}) {
    driver(tk, kReleaseData, button);
    driver(tk, kPressData, button);
  }
}

void waitForButtonsUp(Toolkit& tk, int mouseFlag) {
  for (;;) {
    std::uint16_t ax = kButtonsAndPosition, bx = 0, cx = 0, dx = 0;
    MOUSE(tk, ax, bx, cx, dx, mouseFlag);  // sleeps while nothing changes
    if (bx == 0) return;
  }
}

}  // namespace ui
