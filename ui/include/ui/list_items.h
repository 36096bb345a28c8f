// What the pick-list widgets share: their item lists, which are padded to
// the box width while a widget runs and stripped when it returns, the
// centred title, the rules under the title, and the flash of a choice.
//
// Item k of a list (numbered from 1, as the widgets' choices are) is
// items[k - 1]. A widget uses the first `count` entries and never more than
// the vector holds, so a count larger than the list cannot overrun it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/frame.h"
#include "ui/save_area.h"
#include "ui/toolkit.h"

namespace ui {

// The words of the save area each list widget owns for its box and shadow.
inline constexpr std::size_t kWidgetSaveWords = 2001;

// count limited to 0 .. items.size().
int usableCount(const std::vector<std::string>& items, int count);

// An item as a widget shows it: a blank, the text cut to width - 3
// characters, blanks up to width - 2 characters.
std::string paddedItem(std::string_view text, int width);
void padItems(std::vector<std::string>& items, int count, int width);
// Removes leading and trailing blanks from items 1 .. count.
void stripItems(std::vector<std::string>& items, int count);

// A title whose length differs from the box width becomes k blanks + title
// + k blanks, k = (width - length - 2) / 2, so it sits centred in the box.
void centreTitle(std::string& title, int width);

// Nearest integer, a half going to the even neighbour (6.5 -> 6, 7.5 -> 8).
int roundHalfEven(double x);

// A row of width cells: leftEnd, width - 2 times fill, rightEnd.
void writeRule(Toolkit& tk, int row, int left, int width, char leftEnd, char fill, char rightEnd, int attr);

// Three times highlighted and plain again, a clock tick each, so the user
// sees which item was taken.
void flashChoice(Toolkit& tk, std::string_view text, int row, int col, int highlightAttr, int normalAttr,
                 int mouseFlag);

// The box of a pick list, saved with its shadow in the widget's own area:
// the frame, the (centred) title on its first row, the double rule under it.
struct ListBox {
  int top, left, bottom, width;
  Frame frame;
  int normalAttr;
};
void drawListBox(Toolkit& tk, const ListBox& box, const std::string& title, int titleAttr, int shadow,
                 SaveArea& area, int mouseFlag);

// One run of a list widget, from the items padded and the title centred
// for the box (the driver's counts forgotten) to the flash of the choice,
// the box removed and the items stripped again.
class ListRun {
 public:
  ListRun(Toolkit& tk, std::vector<std::string>& items, int count, int width, std::string& title,
          int mouseFlag, bool withPresses);
  ~ListRun();
  ListRun(const ListRun&) = delete;
  ListRun& operator=(const ListRun&) = delete;

  SaveArea& area() { return area_; }
  // Flashes the chosen item (when asked and one was chosen) and removes the box.
  void end(int choice, bool flash, int row, int col, int highlightAttr, int normalAttr);

 private:
  Toolkit& tk_;
  std::vector<std::string>& items_;
  int count_;
  int mouseFlag_;
  SaveArea area_{kWidgetSaveWords};
};

}  // namespace ui
