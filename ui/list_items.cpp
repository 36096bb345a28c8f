/*
 * Gets a pick list ready for display, draws its box, and puts the items and the screen back
 * afterwards. A ListRun brackets the work: constructing it clears the mouse counts, pads the items
 * and centres the title, end flashes the choice and pops the saved region, and destruction strips
 * the items.
 */
#include "ui/list_items.h"

#include <algorithm>
#include <cmath>

#include "mouse_sample.h"
#include "ui/primitives.h"

namespace ui {

int usableCount(const std::vector<std::string>& items, int count) {
  return std::clamp(count, 0, static_cast<int>(items.size()));
}

// At width 10 this gives a blank, up to 7 characters of text and blanks up to 8; a width of 3 or
// less still gives one blank.
std::string paddedItem(std::string_view text, int width) {
  const auto shown = static_cast<std::size_t>(std::max(width - 2, 0));
  std::string line = " ";
  line += text.substr(0, std::max(width - 3, 0));
  line.resize(std::max(shown, std::size_t{1}), ' ');
  return line;
}

// Needs a count already limited by usableCount, since the indexing is unchecked. Padding twice
// would push the text one more column right.
void padItems(std::vector<std::string>& items, int count, int width) {
  for (int k = 0; k < count; ++k) items[k] = paddedItem(items[k], width);
}

void stripItems(std::vector<std::string>& items, int count) {
  for (int k = 0; k < count; ++k) {
    std::string& item = items[k];
    const auto first = item.find_first_not_of(' ');
    if (first == std::string::npos) {
      item.clear();
      continue;
    }
    item = item.substr(first, item.find_last_not_of(' ') - first + 1);
  }
}

void centreTitle(std::string& title, int width) {
  const int length = static_cast<int>(title.size());
  if (length == width) return;
  // Width 20 and length 5 give k = 6, a title of 17; centring that again gives k = 0 and changes
  // nothing.
  const int k = (width - length - 2) / 2;
  if (k <= 0) return;
  const std::string blanks(static_cast<std::size_t>(k), ' ');
  title = blanks + title + blanks;
}

int roundHalfEven(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction < 0.5) return static_cast<int>(below);
  if (fraction > 0.5) return static_cast<int>(below) + 1;
  // The floor makes this hold below zero too: -2.5 has floor -3, which is odd, so the result is
  // -2.
  const int even = static_cast<int>(below);
  return even % 2 == 0 ? even : even + 1;
}

void writeRule(Toolkit& tk, int row, int left, int width, char leftEnd, char fill, char rightEnd, int attr) {
  std::string rule(1, leftEnd);
  rule.append(static_cast<std::size_t>(std::max(width - 2, 0)), fill);
  rule += rightEnd;
  FastPrint(tk, rule, row, left, attr);
}

void flashChoice(Toolkit& tk, std::string_view text, int row, int col, int highlightAttr, int normalAttr,
                 int mouseFlag) {
  constexpr double kTick = 1.0 / platform::Pc::kTicksPerSecond;
  MouseHide(tk, mouseFlag);
  for (int n = 0; n < 3; ++n) {
    for (const int attr : {highlightAttr, normalAttr}) {
      FastPrint(tk, text, row, col, attr);
      tk.pc.flush();
      tk.pc.sleep(kTick);
    }
  }
  MouseShow(tk, mouseFlag);
}

void drawListBox(Toolkit& tk, const ListBox& box, const std::string& title, int titleAttr, int shadow,
                 SaveArea& area, int mouseFlag) {
  // This hide has no matching show here, so the pointer is still hidden on return and the caller
  // has to show it.
  MouseHide(tk, mouseFlag);
  const int right = box.left + box.width - 1;
  SaveAndDrawBox(tk, "", 1, box.top, box.left, box.bottom, right, box.normalAttr, box.frame, shadow, area);
  FastPrint(tk, title, box.top + 1, box.left + 1, titleAttr);
  writeRule(tk, box.top + 2, box.left, box.width, '\xC6', '\xCD', '\xB5', box.normalAttr);
}

ListRun::ListRun(Toolkit& tk, std::vector<std::string>& items, int count, int width, std::string& title,
                 int mouseFlag, bool withPresses)
    : tk_(tk), items_(items), count_(count), mouseFlag_(mouseFlag) {
  clearMouseCounts(tk, mouseFlag, withPresses);
  padItems(items, count, width);
  centreTitle(title, width);
}

ListRun::~ListRun() { stripItems(items_, count_); }

void ListRun::end(int choice, bool flash, int row, int col, int highlightAttr, int normalAttr) {
  // The items are still padded here, because stripping waits for the destructor, so the flash
  // covers the item's full row.
  if (flash && choice > 0) flashChoice(tk_, items_[choice - 1], row, col, highlightAttr, normalAttr, mouseFlag_);
  MouseHide(tk_, mouseFlag_);
  RestoreRegion(tk_, area_);
  MouseShow(tk_, mouseFlag_);
}

}  // namespace ui
