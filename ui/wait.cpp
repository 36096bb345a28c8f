// WaitKeyOrMouse: one code for whichever comes first of a key, a mouse
// button or the time-out.
//
// Every look that finds nothing idles inside the PC (keyWaiting and the
// driver's button poll), so the wait sleeps until something happens.
#include <cstdint>

#include "ui/primitives.h"

namespace ui {
namespace {

constexpr std::uint16_t kButtonsAndPosition = 0x03;
constexpr std::uint16_t kReleaseData = 0x06;
constexpr std::uint16_t kLeftButton = 0;
constexpr int kLeftMask = 1;
// The BIOS tick count starts again from 0 at midnight.
constexpr std::uint32_t kTicksPerDay = 0x1800B0;

std::uint32_t ticksSince(std::uint32_t start, std::uint32_t now) {
  return now >= start ? now - start : now + kTicksPerDay - start;
}

// Function 6 answers the buttons held now (AX) and the left releases since
// the last look (BX) in one call, so a click whose press and release both
// fell between two looks still counts as a left press.
int buttonsPressed(Toolkit& tk) {
  std::uint16_t ax = kReleaseData, bx = kLeftButton, cx = 0, dx = 0;
  MOUSE(tk, ax, bx, cx, dx, tk.mouseFlag);
  if (ax == 0) return bx > 0 ? kLeftMask : 0;
  const int seen = ax;
  do {
    ax = kButtonsAndPosition;
    MOUSE(tk, ax, bx, cx, dx, tk.mouseFlag);
  } while (bx != 0);
  return seen;
}

int waitForEvent(Toolkit& tk, int timeoutTicks) {
  platform::Pc& pc = tk.pc;
  const std::uint32_t start = pc.ticks();
  for (;;) {
    if (pc.keyWaiting()) {
      const std::uint8_t code = pc.readKeyByte();
      return code == 0 ? kExtendedKey + pc.readKeyByte() : code;
    }
    if (tk.mouseFlag == 1) {
      if (const int buttons = buttonsPressed(tk)) return kMouseButton + buttons;
    }
    if (timeoutTicks > 0 && ticksSince(start, pc.ticks()) >= static_cast<std::uint32_t>(timeoutTicks)) return 0;
  }
}

}  // namespace

int WaitKeyOrMouse(Toolkit& tk, int ticks) {
  tk.pc.keyboard().flush();
  if (tk.mouseFlag == 1) {
    // Forgetting earlier releases is no poll: it goes to the driver without
    // the PC's idle wait, in which a fresh click could be forgotten too.
    std::uint16_t ax = kReleaseData, bx = kLeftButton, cx = 0, dx = 0;
    tk.pc.mouse().call(ax, bx, cx, dx);
  }
  const int result = waitForEvent(tk, ticks);
  tk.pc.keyboard().flush();
  return result;
}

}  // namespace ui
