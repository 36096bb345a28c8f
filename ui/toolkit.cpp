#include "ui/toolkit.h"

#include <algorithm>

namespace ui {

Toolkit::Toolkit(platform::Pc& thePc)
    : pc(thePc),
      console(thePc.video()),
      colours(namedColours(thePc.adapterCode() > 1, false)),
      adapter(thePc.adapterCode()),
      colour(adapter > 1),
      screenSaveStack(screenSaveWords(thePc.video().rows())) {}

void Toolkit::setScreenRows(int rows) {
  pc.setScreenRows(rows);
  console.fullWindow();
  setWorkRows(2, 0);
  // Saved blocks (none, at start-up) are kept; the stack only ever grows.
  std::vector<std::uint16_t>& words = screenSaveStack.words();
  words.resize(std::max(words.size(), screenSaveWords(rows)), 0);
}

}  // namespace ui
