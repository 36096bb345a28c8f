// The date-and-time field at the right end of the main menu bar: " MM/DD
// hh:mm:ss " at row 1, column 64. The main bar draws it with itself; while
// the bar is locked, whatever repaints the bar's row draws it again.
#pragma once

#include "ui/toolkit.h"

namespace program {

void ShowDateTime(ui::Toolkit& tk);

}  // namespace program
