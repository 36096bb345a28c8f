// WaitKeyOrMouse: whichever comes first of a key, a mouse button or the
// time-out.
//
// Every look that finds nothing idles inside the PC (keyWaiting and the
// driver's button poll), so the wait sleeps until something happens or the
// time-out, which the PC is told as a deadline.
#include <cstdint>

#include "ui/mouse.h"
#include "ui/primitives.h"

namespace ui {
namespace {

constexpr int kButtons = platform::MouseDriver::kButtons;  // left, right, middle: mask bits 0, 1, 2
// The BIOS tick count starts again from 0 at midnight.
constexpr std::uint32_t kTicksPerDay = 0x1800B0;

std::uint32_t ticksSince(std::uint32_t start, std::uint32_t now) {
  return now >= start ? now - start : now + kTicksPerDay - start;
}

// Release counts are read straight from the driver: they need no input
// poll of their own (the caller has just polled) and so no idle wait in
// which a fresh click could be counted and forgotten.
int takeReleases(Toolkit& tk, int button) { return tk.pc.mouse().takeReleases(button).count; }

void forgetReleases(Toolkit& tk) {
  for (int b = 0; b < kButtons; ++b) takeReleases(tk, b);
}

// The buttons pressed since the last look, 0 for none. A button found down
// is reported once all are up again; a click whose press and release both
// fell between two looks is found by its release count.
int buttonsPressed(Toolkit& tk) {
  const int seen = mouse::status(tk).buttons;  // the poll: idles when nothing happened
  if (seen == 0) {
    int clicked = 0;
    for (int b = 0; b < kButtons; ++b) {
      if (takeReleases(tk, b) > 0) clicked |= 1 << b;
    }
    return clicked;
  }
  mouse::waitForButtonsUp(tk);
  return seen;
}

InputEvent waitForEvent(Toolkit& tk, int timeoutTicks) {
  platform::Pc& pc = tk.pc;
  const std::uint32_t start = pc.ticks();
  if (timeoutTicks > 0) pc.wakeAfter(timeoutTicks / platform::Pc::kTicksPerSecond);
  for (;;) {
    if (pc.keyWaiting()) {
      const std::uint8_t code = pc.readKeyByte();
      if (code != 0) return InputEvent::pressed(platform::Key::character(static_cast<char>(code)));
      return InputEvent::pressed(platform::Key::extended(pc.readKeyByte()));
    }
    if (tk.mouseFlag == 1) {
      if (const int buttons = buttonsPressed(tk)) return InputEvent::clicked(buttons);
    }
    if (timeoutTicks > 0 && ticksSince(start, pc.ticks()) >= static_cast<std::uint32_t>(timeoutTicks))
      return {};
  }
}

}  // namespace

InputEvent WaitKeyOrMouse(Toolkit& tk, int ticks) {
  tk.pc.keyboard().flush();
  if (tk.mouseFlag == 1) forgetReleases(tk);
  const InputEvent result = waitForEvent(tk, ticks);
  tk.pc.keyboard().flush();
  return result;
}

}  // namespace ui
