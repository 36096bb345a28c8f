// The toolkit's program-wide state, handed by reference to every primitive
// and widget: the PC, the colour scheme, the mouse flag, the screen save
// stack, the menu-bar text and the work area's colours and cursor.
//
// Names across the toolkit's headers: a routine of the toolkit's manual
// keeps the manual's name, so a reader can look it up there (FastPrint,
// DrawBox, WaitKeyOrMouse; the widgets in capitals as the manual indexes
// them: PULLDOWN, SCRLTAG, SIDEMENU, GETFIELD). What the house added on top
// is camelCase (keyWait, askChoice). Types are PascalCase; a widget's
// settings are <Widget>Options (MenuBarOptions, FieldEditorOptions) and its
// answer a plain value (Choice, FieldEdit, InputEvent). Constants are kName.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/pc.h"
#include "ui/colours.h"
#include "ui/console.h"
#include "ui/save_area.h"
#include "ui/status_mode.h"

namespace ui {

struct Toolkit {
  // The screen save stack's size: three full screens of 25 rows, or of 50
  // rows when the screen has more than 40.
  static constexpr std::size_t kScreenSaveWords = 6145;
  static constexpr std::size_t kTallScreenSaveWords = 12289;
  static constexpr std::size_t screenSaveWords(int rows) {
    return rows > 40 ? kTallScreenSaveWords : kScreenSaveWords;
  }

  // Takes the adapter code and the colour scheme from the PC; the mouse flag
  // stays 0 until the start-up sets it and calls MouseInit.
  explicit Toolkit(platform::Pc& thePc);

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
  // Where the work area's program last left the cursor (1-based); the
  // restores of the screens drawn over the work area put it back there.
  struct CursorPlace {
    int row = 2;
    int col = 1;
  };
  CursorPlace workCursor;

  // The status line (message, mode) on the last row; served by the terminal
  // subsystem, which sets it at start-up. Widgets below it report through it.
  std::function<void(std::string_view message, StatusMode mode)> statusLine;

  int rows() const { return pc.video().rows(); }
  // The terminal work area lies between the menu bar and the status line:
  // rows 2 to N - 1 unless the terminal says otherwise (an unlocked bar gives
  // it row 1, a hidden status line row N).
  int firstWorkRow() const { return firstWorkRow_; }
  int lastWorkRow() const { return lastWorkRow_ > 0 ? lastWorkRow_ : rows() - 1; }
  void setWorkRows(int first, int last) {
    firstWorkRow_ = first;
    lastWorkRow_ = last;
  }

  // The start-up's choice of 25, 43 or 50 rows: the screen is set (and
  // cleared), the console window covers it, the work rows go back to 2 to
  // N - 1, and the screen save stack gets the size for that many rows.
  void setScreenRows(int rows);

 private:
  int firstWorkRow_ = 2;
  int lastWorkRow_ = 0;  // 0: the row above the status line
};

}  // namespace ui
