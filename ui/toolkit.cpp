#include "ui/toolkit.h"

#include <algorithm>

namespace ui {

Toolkit::Toolkit(platform::Pc& pc)
    : pc(pc),
      console(pc.video()),
      colours(namedColours(pc.adapterCode() > 1, false)),
      adapter(pc.adapterCode()),
      colour(adapter > 1),
      screenSaveStack(screenSaveWords(pc.video().rows())) {}

void Toolkit::setScreenRows(int rows) {
  pc.setScreenRows(rows);
  console.fullWindow();
  setWorkRows(2, 0);
  // Saved blocks (none, at start-up) are kept; the stack only ever grows.
  std::vector<std::uint16_t>& words = screenSaveStack.words();
  words.resize(std::max(words.size(), screenSaveWords(rows)), 0);
}

}  // namespace ui
