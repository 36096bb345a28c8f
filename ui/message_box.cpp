// OKBOX: two lines and one button in a double frame, until acknowledged.
#include <algorithm>
#include <cctype>

#include "platform/keyboard.h"
#include "ui/dialogs.h"
#include "ui/list_items.h"
#include "mouse_look.h"
#include "ui/primitives.h"

namespace ui {
namespace {

constexpr int kMinimumWidth = 6;

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

void OKBOX(Toolkit& tk, int top, int left, int boxAttr, int textAttr, int hotAttr, int hotPos,
           std::string_view line1, std::string_view line2, std::string_view button, int shadow,
           int mouseFlag) {
  SaveArea area(kWidgetSaveWords);
  MouseHide(tk, mouseFlag);
  forgetClicks(tk, mouseFlag);

  const int bottom = top + 5;
  const int w = std::max({static_cast<int>(line1.size()), static_cast<int>(line2.size()), kMinimumWidth});
  const int right = left + w + 1;
  SaveAndDrawBox(tk, "", 1, top, left, bottom, right, boxAttr, Frame::Double, shadow, area);
  writeRule(tk, top + 3, left, w + 2, '\xC7', '\xC4', '\xB6', boxAttr);
  FastPrint(tk, line1, top + 1, left + 1, textAttr);
  FastPrint(tk, line2, top + 2, left + 1, textAttr);

  const int length = static_cast<int>(button.size());
  // The integer part of the centre less half the label, as the box has
  // always placed it.
  const int buttonCol = static_cast<int>((left + right) / 2.0 - length / 2.0);
  const int buttonRow = top + 4;
  FastPrint(tk, button, buttonRow, buttonCol, boxAttr);
  const bool hasHot = hotPos >= 1 && hotPos <= length;
  if (hasHot)
    FastPrint(tk, button.substr(static_cast<std::size_t>(hotPos - 1), 1), buttonRow, buttonCol + hotPos - 1,
              hotAttr);

  MouseShow(tk, mouseFlag);
  tk.pc.keyboard().flush();
  for (;;) {
    const platform::Key key = tk.pc.readKey();
    const MouseSample mouse = lookAtMouse(tk, mouseFlag);
    if (mouse.leftReleases > 0 && mouse.leftReleaseRow == buttonRow && mouse.leftReleaseCol >= buttonCol &&
        mouse.leftReleaseCol <= buttonCol + length - 1) {
      break;
    }
    if (!key.isCharacter()) continue;
    const char c = upper(key.character());
    if (c == static_cast<char>(platform::key::kEnter) || c == static_cast<char>(platform::key::kEscape))
      break;
    if (hasHot && c == upper(button[static_cast<std::size_t>(hotPos - 1)])) break;
  }

  MouseHide(tk, mouseFlag);
  RestoreRegion(tk, area);
  MouseShow(tk, mouseFlag);
}

}  // namespace ui
