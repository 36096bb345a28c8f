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

}  // namespace ui
