// MOUSE, the mouse access layer, and the calls built on it.
#include <cstdint>

#include "ui/primitives.h"

namespace ui {
namespace {

constexpr std::uint16_t kReset = 0x00;
constexpr std::uint16_t kShowCursor = 0x01;
constexpr std::uint16_t kHideCursor = 0x02;
constexpr std::uint16_t kHorizontalLimits = 0x07;
constexpr std::uint16_t kVerticalLimits = 0x08;
constexpr std::uint16_t kTextCursor = 0x0A;

// A software text cursor: the cell under the pointer keeps its character,
// its colours are swapped and its blink and intensity bits cleared.
constexpr std::uint16_t kSoftwareCursor = 0;
constexpr std::uint16_t kScreenMask = 0x77FF;
constexpr std::uint16_t kCursorMask = 0x7700;
constexpr std::uint16_t kLeftPixel = 1;
constexpr std::uint16_t kRightPixel = 632;  // column 80

// Show and hide bracket writes to video memory and need no input, so they
// go to the driver directly: the PC's input poll could send a frame between
// a hide and its show and make the pointer flicker.
void cursorCall(Toolkit& tk, std::uint16_t function, int mouseFlag) {
  if (mouseFlag != 1) return;
  std::uint16_t ax = function, bx = 0, cx = 0, dx = 0;
  tk.pc.mouse().call(ax, bx, cx, dx);
}

}  // namespace

void MOUSE(Toolkit& tk, std::uint16_t& ax, std::uint16_t& bx, std::uint16_t& cx, std::uint16_t& dx,
           int mouseFlag) {
  if (mouseFlag != 1) {
    ax = bx = cx = dx = 0;
    return;
  }
  tk.pc.mouseCall(ax, bx, cx, dx);
}

void MouseShow(Toolkit& tk, int mouseFlag) { cursorCall(tk, kShowCursor, mouseFlag); }
void MouseHide(Toolkit& tk, int mouseFlag) { cursorCall(tk, kHideCursor, mouseFlag); }

void MouseInit(Toolkit& tk) {
  if (tk.mouseFlag > 0) {
    std::uint16_t ax = kReset, bx = 0, cx = 0, dx = 0;
    MOUSE(tk, ax, bx, cx, dx, 1);
    tk.mouseFlag = ax != 0 ? 1 : 0;
  }
  MouseSetup(tk, tk.mouseFlag);
}

void MouseSetup(Toolkit& tk, int mouseFlag) {
  std::uint16_t ax = kTextCursor, bx = kSoftwareCursor, cx = kScreenMask, dx = kCursorMask;
  MOUSE(tk, ax, bx, cx, dx, mouseFlag);
  ax = kHorizontalLimits, cx = kLeftPixel, dx = kRightPixel;
  MOUSE(tk, ax, bx, cx, dx, mouseFlag);
  ax = kVerticalLimits, cx = kLeftPixel, dx = static_cast<std::uint16_t>(tk.rows() * 8 - 8);
  MOUSE(tk, ax, bx, cx, dx, mouseFlag);
}

}  // namespace ui
