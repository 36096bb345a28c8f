// DrawBox and SaveAndDrawBox: a cleared rectangle with a frame, a drop
// shadow and a title on the top border.
#include <array>
#include <cstdint>

#include "platform/pc.h"
#include "ui/primitives.h"
#include "ui/video_cells.h"

namespace ui {
namespace {

// Each style: top-left, top, top-right, right, bottom-right, bottom,
// bottom-left, left (code page 437).
enum FramePart { kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft };
constexpr std::array<std::array<std::uint8_t, 8>, 6> kFrames = {{
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},  // 0 blank
    {0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xCD, 0xC8, 0xBA},  // 1 double
    {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC4, 0xC0, 0xB3},  // 2 single
    {0xD5, 0xCD, 0xB8, 0xB3, 0xBE, 0xCD, 0xD4, 0xB3},  // 3 double horizontal, single vertical
    {0xD6, 0xC4, 0xB7, 0xBA, 0xBD, 0xC4, 0xD3, 0xBA},  // 4 single horizontal, double vertical
    {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB, 0xDB},  // 5 solid blocks
}};
static_assert(kFrames.size() == static_cast<std::size_t>(Frame::Solid) + 1, "a row for every Frame");

// The characters left and right of a title, by frame style.
struct Brackets {
  std::uint8_t left, right;
};
constexpr std::array<Brackets, kFrames.size()> kTitleBrackets = {{
    {0x20, 0x20},
    {0xB5, 0xC6},
    {0xB4, 0xC3},
    {0xB5, 0xC6},
    {0xB4, 0xC3},
    {0xDF, 0xDF},
}};

constexpr std::uint8_t kShadowAttr = 0x08;
constexpr int kCentredTitle = 2;

// The clear is paced so the user sees it sweep down the box: a short
// pause after each row, which also sends the screen. Sending a row and
// waking again cost about as much as the pause itself, so a 50-row box
// clears in about 15 ms, one frame.
constexpr double kRowPause = 0.00015;

// A Frame made from an unknown number draws single lines rather than
// reading past the table.
std::size_t styleIndex(Frame frame) {
  const int style = static_cast<int>(frame);
  return style >= 0 && style < static_cast<int>(kFrames.size()) ? static_cast<std::size_t>(style)
                                                                : static_cast<std::size_t>(Frame::Single);
}

void clearPaced(Toolkit& tk, int top, int left, int bottom, int right, std::uint8_t attr) {
  platform::VideoMemory& video = tk.pc.video();
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) writeCell(video, cellIndex(row, col), {0x20, attr});
    tk.pc.sleep(kRowPause);
  }
}

void drawFrame(platform::VideoMemory& video, const std::array<std::uint8_t, 8>& f, int top, int left,
               int bottom, int right, std::uint8_t attr) {
  for (int col = left; col <= right; ++col) {
    writeCell(video, cellIndex(top, col), {f[kTop], attr});
    writeCell(video, cellIndex(bottom, col), {f[kBottom], attr});
  }
  for (int row = top; row <= bottom; ++row) {
    writeCell(video, cellIndex(row, left), {f[kLeft], attr});
    writeCell(video, cellIndex(row, right), {f[kRight], attr});
  }
  writeCell(video, cellIndex(top, left), {f[kTopLeft], attr});
  writeCell(video, cellIndex(top, right), {f[kTopRight], attr});
  writeCell(video, cellIndex(bottom, right), {f[kBottomRight], attr});
  writeCell(video, cellIndex(bottom, left), {f[kBottomLeft], attr});
}

// Only the attributes darken: what lies under the shadow stays readable.
void drawShadow(platform::VideoMemory& video, int top, int left, int bottom, int right) {
  for (int col = left + 2; col <= right + 2; ++col) writeAttr(video, cellIndex(bottom + 1, col), kShadowAttr);
  for (int row = top + 1; row <= bottom + 1; ++row) {
    writeAttr(video, cellIndex(row, right + 1), kShadowAttr);
    writeAttr(video, cellIndex(row, right + 2), kShadowAttr);
  }
}

void drawTitle(platform::VideoMemory& video, std::string_view title, int titlePos, int top, int left,
               int width, const Brackets& brackets, std::uint8_t attr) {
  const int blockLength = static_cast<int>(title.size()) + 2;
  const int start = titlePos == kCentredTitle ? left + width / 2 - blockLength / 2 : left + 2;
  long k = cellIndex(top, start);
  writeChar(video, k++, brackets.left);
  for (const char c : title) writeCell(video, k++, {static_cast<std::uint8_t>(c), attr});
  writeChar(video, k, brackets.right);
}

}  // namespace

void DrawBox(Toolkit& tk, std::string_view title, int titlePos, int top, int left, int bottom, int right,
             int attr, Frame frame, int shadow) {
  PointerHidden hidden(tk);
  platform::VideoMemory& video = tk.pc.video();
  const auto a = static_cast<std::uint8_t>(attr & 0xFF);
  const std::size_t style = styleIndex(frame);
  clearPaced(tk, top, left, bottom, right, a);
  if (bottom - top + 1 >= 2) drawFrame(video, kFrames[style], top, left, bottom, right, a);
  if (shadow == kShadow) drawShadow(video, top, left, bottom, right);
  if (!title.empty()) drawTitle(video, title, titlePos, top, left, right - left + 1, kTitleBrackets[style], a);
}

void SaveAndDrawBox(Toolkit& tk, std::string_view title, int titlePos, int top, int left, int bottom,
                    int right, int attr, Frame frame, int shadow, SaveArea& area) {
  const bool shadowed = shadow == kShadow;
  SaveRegion(tk, top < 1 ? 1 : top, left < 1 ? 1 : left, bottom + (shadowed ? 1 : 0), right + (shadowed ? 2 : 0),
             area);
  DrawBox(tk, title, titlePos, top, left, bottom, right, attr, frame, shadow);
}

}  // namespace ui
