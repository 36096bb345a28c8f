// Screen primitives: the fast string writer, boxes with frames, titles and
// shadows, saved screen regions, the mouse (ui/mouse.h), the wait for a key
// or a mouse button, and the small routines for the menu-bar line.
//
// Rows and columns are 1-based. These routines trust their callers:
// coordinates are not clipped. Video memory is one run of cells, so text
// past column 80 continues on the next row; writes that fall off the screen
// are dropped, so a wrong call can only look wrong.
//
// Every routine that writes to video memory hides the mouse pointer (when
// the toolkit's mouse flag is 1) and shows it again afterwards; the driver
// counts hides and shows, so a caller's own hide stays in force.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "ui/frame.h"
#include "ui/mouse.h"
#include "ui/save_area.h"
#include "ui/toolkit.h"

namespace ui {

// Key scripts in the tests write an extended key as this plus its scan code.
inline constexpr int kExtendedKey = 256;

// What ended a WaitKeyOrMouse: a key, a mouse press (buttons: bit 0 left,
// bit 1 right, bit 2 middle) or, with neither, the time-out.
struct InputEvent {
  platform::Key key;
  int buttons = 0;

  static InputEvent pressed(platform::Key k) { return {k, 0}; }
  static InputEvent clicked(int buttonMask) { return {platform::Key(), buttonMask}; }
  bool timedOut() const { return !key && buttons == 0; }
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

void FastPrint(Toolkit& tk, std::string_view text, int row, int col, int attr);
int VideoAdapter(Toolkit& tk);
void DrawBox(Toolkit& tk, std::string_view title, int titlePos, int top, int left, int bottom, int right,
             int attr, Frame frame, int shadow);
// Pushes the rectangle onto the area (growing it when full; throws
// std::length_error only when saves without restores have piled up past the
// 16-bit offsets of the layout). RestoreRegion pops the last block back onto
// the screen and does nothing on an empty area.
void SaveRegion(Toolkit& tk, int top, int left, int bottom, int right, SaveArea& area);
void RestoreRegion(Toolkit& tk, SaveArea& area);
void SaveAndDrawBox(Toolkit& tk, std::string_view title, int titlePos, int top, int left, int bottom,
                    int right, int attr, Frame frame, int shadow, SaveArea& area);
// ticks of the 18.2 Hz clock; 0 waits without a time-out. Empties the
// keyboard buffer before and after; a press is reported once all buttons are
// up again (a click that came and went between two looks counts too).
InputEvent WaitKeyOrMouse(Toolkit& tk, int ticks);

// -1 when the user asks for the menu bar (Alt held, or the left button alone
// on row 1 over the bar text), else 0.
int MenuBarRequested(Toolkit& tk);
void SetBorderColour(Toolkit& tk, int colour);

// Saves on the screen save stack; each is undone by one RestoreSaved.
void SaveBottomLines(Toolkit& tk);
void SaveBarLine(Toolkit& tk);
void SaveScreen(Toolkit& tk);
void RestoreSaved(Toolkit& tk);

void ShowBarMessage(Toolkit& tk, std::string_view message);
void HighlightBarTitle(Toolkit& tk, std::string_view title, std::string_view message);
void RedrawMenuBar(Toolkit& tk);

}  // namespace ui
