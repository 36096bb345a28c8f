// The mouse driver by name, and the toolkit's pointer and set-up on it.
#include "ui/mouse.h"

#include <cstdint>

namespace ui {

namespace mouse {

// Every operation takes the terminal's input in first, as a driver call
// through the PC does; the polls may idle inside the PC.
bool reset(Toolkit& tk) {
  tk.pc.pollInput();
  return tk.pc.mouse().reset();
}

Status status(Toolkit& tk) { return tk.pc.mouseStatus(); }
Clicks takePresses(Toolkit& tk, int button) { return tk.pc.mousePresses(button); }
Clicks takeReleases(Toolkit& tk, int button) { return tk.pc.mouseReleases(button); }

void setHorizontalLimits(Toolkit& tk, std::uint16_t firstPixel, std::uint16_t lastPixel) {
  tk.pc.pollInput();
  tk.pc.mouse().setHorizontalLimits(firstPixel, lastPixel);
}

void setVerticalLimits(Toolkit& tk, std::uint16_t firstPixel, std::uint16_t lastPixel) {
  tk.pc.pollInput();
  tk.pc.mouse().setVerticalLimits(firstPixel, lastPixel);
}

void setTextCursor(Toolkit& tk, std::uint16_t screenMask, std::uint16_t cursorMask) {
  tk.pc.pollInput();
  tk.pc.mouse().setTextCursor(screenMask, cursorMask);
}

Kind kind(Toolkit& tk) {
  tk.pc.pollInput();
  return tk.pc.mouse().kind();
}

void waitForButtonsUp(Toolkit& tk) {
  while (status(tk).buttons != 0) {
    // each look sleeps until the mouse reports something
  }
}

void forgetPresses(Toolkit& tk) {
  for (const int button : {kLeft, kRight}) takePresses(tk, button);
}

}  // namespace mouse

namespace {

// Inverts the cell under the pointer: its character stays, its colours are
// swapped and its blink and intensity bits cleared.
constexpr std::uint16_t kScreenMask = 0x77FF;
constexpr std::uint16_t kCursorMask = 0x7700;
constexpr std::uint16_t kLeftPixel = 1;
constexpr std::uint16_t kRightPixel = 632;  // column 80

}  // namespace

// Show and hide bracket writes to video memory and need no input, so they
// go to the driver directly: the PC's input poll could send a frame between
// a hide and its show and make the pointer flicker.
void MouseShow(Toolkit& tk, int mouseFlag) {
  if (mouseFlag == 1) tk.pc.mouse().showPointer();
}

void MouseHide(Toolkit& tk, int mouseFlag) {
  if (mouseFlag == 1) tk.pc.mouse().hidePointer();
}

void MouseInit(Toolkit& tk) {
  if (tk.mouseFlag > 0) tk.mouseFlag = mouse::reset(tk) ? 1 : 0;
  MouseSetup(tk, tk.mouseFlag);
}

void MouseSetup(Toolkit& tk, int mouseFlag) {
  if (mouseFlag != 1) return;
  mouse::setTextCursor(tk, kScreenMask, kCursorMask);
  mouse::setHorizontalLimits(tk, kLeftPixel, kRightPixel);
  mouse::setVerticalLimits(tk, kLeftPixel, static_cast<std::uint16_t>(tk.rows() * 8 - 8));
}

}  // namespace ui
