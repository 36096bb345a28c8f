// The toolkit's program-wide state, handed by reference to every primitive
// and widget: the PC, the colour scheme, the mouse flag, the screen save
// stack, the menu-bar text and the work-area colours and cursor.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/pc.h"
#include "ui/colours.h"
#include "ui/console.h"
#include "ui/save_area.h"
#include "ui/tables.h"

namespace ui {

struct Toolkit {
  explicit Toolkit(platform::Pc& pc);

  platform::Pc& pc;
  Console console;  // printing over pc.video()
  NamedColours colours;
  int adapter = 4;    // VideoAdapter code
  bool colour = true;  // colour display (adapter above 1, and no /BW)
  bool lcd = false;    // the /LCD switch
  int mouseFlag = 0;   // 1 when mouse support is on and a driver answered
  // The screen save stack: 6,145 words, 12,289 when the screen has more than
  // 40 rows (sized again by the start-up when it picks the row count).
  SaveArea screenSaveStack;
  std::string menuBarText;
  int workForeground = 7;
  int workBackground = 0;
  // Where the terminal last left its cursor; restores put it back there.
  int terminalRow = 2;
  int terminalCol = 1;

  // The status line (message, mode) on the last row; served by the terminal
  // subsystem, which sets it at start-up. Widgets below it report through it.
  std::function<void(std::string_view message, int mode)> statusLine;

  int rows() const { return pc.video().rows(); }
  // The terminal work area lies between the menu bar and the status line.
  int firstWorkRow() const { return 2; }
  int lastWorkRow() const { return rows() - 1; }
};

}  // namespace ui
