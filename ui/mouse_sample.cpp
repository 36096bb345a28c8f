#include "mouse_sample.h"

#include "ui/mouse.h"

namespace ui {

MouseSample sampleMouse(Toolkit& tk, int mouseFlag, bool withPresses) {
  MouseSample m;
  if (mouseFlag != 1) return m;
  const mouse::Clicks left = mouse::takeReleases(tk, mouse::kLeft);
  m.leftReleases = left.count;
  m.leftReleaseRow = left.at.row();
  m.leftReleaseCol = left.at.col();
  m.rightReleases = mouse::takeReleases(tk, mouse::kRight).count;
  if (withPresses) {
    const mouse::Clicks press = mouse::takePresses(tk, mouse::kLeft);
    m.leftPresses = press.count;
    m.leftPressRow = press.at.row();
    m.leftPressCol = press.at.col();
  }
  const mouse::Status now = mouse::status(tk);
  m.buttons = now.buttons;
  m.row = now.at.row();
  m.col = now.at.col();
  return m;
}

void clearMouseCounts(Toolkit& tk, int mouseFlag, bool withPresses) {
  if (mouseFlag != 1) return;
  mouse::takeReleases(tk, mouse::kLeft);
  mouse::takeReleases(tk, mouse::kRight);
  if (withPresses) mouse::takePresses(tk, mouse::kLeft);
}

}  // namespace ui
