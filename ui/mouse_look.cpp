#include "mouse_look.h"

#include "ui/mouse.h"

namespace ui {

// The driver itself: these reads follow the key read's wait.
MouseSample lookAtMouse(Toolkit& tk, int mouseFlag) {
  MouseSample m;
  if (mouseFlag != 1) return m;
  platform::MouseDriver& driver = tk.pc.mouse();
  const mouse::Clicks left = driver.takeReleases(mouse::kLeft);
  m.leftReleases = left.count;
  m.leftReleaseRow = left.at.row();
  m.leftReleaseCol = left.at.col();
  m.rightReleases = driver.takeReleases(mouse::kRight).count;
  const mouse::Clicks press = driver.takePresses(mouse::kLeft);
  m.leftPresses = press.count;
  m.leftPressRow = press.at.row();
  m.leftPressCol = press.at.col();
  const mouse::Status now = driver.status();
  m.buttons = now.buttons;
  m.row = now.at.row();
  m.col = now.at.col();
  return m;
}

void forgetClicks(Toolkit& tk, int mouseFlag) {
  if (mouseFlag != 1) return;
  for (const int button : {mouse::kLeft, mouse::kRight}) {
    tk.pc.mouse().takeReleases(button);
    tk.pc.mouse().takePresses(button);
  }
}

void waitForButtonsUp(Toolkit& tk, int mouseFlag) {
  if (mouseFlag == 1) mouse::waitForButtonsUp(tk);
}

}  // namespace ui
