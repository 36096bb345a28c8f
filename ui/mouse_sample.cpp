/*
 * Gathers one mouse sample through a series of MOUSE calls, first the click counts and last the
 * held buttons and pointer cell. countOf wraps the count calls: sampleMouse keeps its results,
 * while clearMouseCounts makes the same calls for their clearing effect alone.
 */
#include "mouse_sample.h"

#include <cstdint>

#include "ui/primitives.h"

namespace ui {
namespace {

constexpr std::uint16_t kButtonsAndPosition = 3;
constexpr std::uint16_t kPressData = 5;
constexpr std::uint16_t kReleaseData = 6;

// The driver's virtual pixels are 8 x 8 per text cell.
int cellOf(std::uint16_t pixels) { return pixels / 8 + 1; }

struct Counted {
  int count;
  int row;
  int col;
};

Counted countOf(Toolkit& tk, int mouseFlag, std::uint16_t function, std::uint16_t button) {
  // bx carries the button number in and the count out, so the registers are set afresh for each
  // call.
  std::uint16_t ax = function, bx = button, cx = 0, dx = 0;
  MOUSE(tk, ax, bx, cx, dx, mouseFlag);
  return {bx, cellOf(dx), cellOf(cx)};
}

}  // namespace

MouseSample sampleMouse(Toolkit& tk, int mouseFlag, bool withPresses) {
  MouseSample m;
  const Counted left = countOf(tk, mouseFlag, kReleaseData, 0);
  m.leftReleases = left.count;
  m.leftReleaseRow = left.row;
  m.leftReleaseCol = left.col;
  m.rightReleases = countOf(tk, mouseFlag, kReleaseData, 1).count;
  // Without the request the press fields stay at 0 presses in row 1, column 1.
  if (withPresses) {
    const Counted press = countOf(tk, mouseFlag, kPressData, 0);
    m.leftPresses = press.count;
    m.leftPressRow = press.row;
    m.leftPressCol = press.col;
  }
  std::uint16_t ax = kButtonsAndPosition, bx = 0, cx = 0, dx = 0;
  MOUSE(tk, ax, bx, cx, dx, mouseFlag);
  m.buttons = bx;
  m.row = cellOf(dx);
  m.col = cellOf(cx);
  return m;
}

void clearMouseCounts(Toolkit& tk, int mouseFlag, bool withPresses) {
  countOf(tk, mouseFlag, kReleaseData, 0);
  countOf(tk, mouseFlag, kReleaseData, 1);
  if (withPresses) countOf(tk, mouseFlag, kPressData, 0);
}

}  // namespace ui
