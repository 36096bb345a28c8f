// The mouse driver by name: the operations the toolkit and the program
// above it ask of the driver, and the toolkit's own mouse set-up.
//
// The operations in ui::mouse go through the PC as a driver call does: the
// terminal's input is taken in first, and a poll (status, press and release
// counts) that shows nothing new idles, so a loop over it sleeps. Whether
// the mouse is in use at all (the mouse flag) is the caller's to decide; a
// driver that is not there answers zeros. A read that must not wait, because
// the caller has just waited in a key read, asks tk.pc.mouse() directly.
//
// Positions are the driver's virtual pixels, 8 x 8 per cell (Place::row()
// and Place::col() give the cell); limits are set in the same pixels.
#pragma once

#include <cstdint>

#include "platform/mouse_driver.h"
#include "ui/toolkit.h"

namespace ui {

namespace mouse {

using Status = platform::MouseDriver::Status;
using Clicks = platform::MouseDriver::Clicks;
using Kind = platform::MouseDriver::Kind;
inline constexpr int kLeft = platform::MouseDriver::kLeft;
inline constexpr int kRight = platform::MouseDriver::kRight;

// Back to the driver's start state; true when a driver answered.
bool reset(Toolkit& tk);
Status status(Toolkit& tk);
Clicks takePresses(Toolkit& tk, int button);
Clicks takeReleases(Toolkit& tk, int button);
void setHorizontalLimits(Toolkit& tk, std::uint16_t firstPixel, std::uint16_t lastPixel);
void setVerticalLimits(Toolkit& tk, std::uint16_t firstPixel, std::uint16_t lastPixel);
// The software text cursor: the pointer cell (character and attribute) is
// ANDed with the screen mask and XORed with the cursor mask.
void setTextCursor(Toolkit& tk, std::uint16_t screenMask, std::uint16_t cursorMask);
Kind kind(Toolkit& tk);

// Polls (sleeping between looks) until no button is down.
void waitForButtonsUp(Toolkit& tk);
// Forgets the left and right presses counted so far.
void forgetPresses(Toolkit& tk);

}  // namespace mouse

// The toolkit's pointer, when mouseFlag is 1: shown and hidden straight at
// the driver, with no input poll (see mouse.cpp); MouseInit asks for the
// driver when the flag is above 0 and sets the flag to what it found.
// MouseSetup sets the text cursor and keeps the pointer on the screen.
void MouseShow(Toolkit& tk, int mouseFlag);
void MouseHide(Toolkit& tk, int mouseFlag);
void MouseInit(Toolkit& tk);
void MouseSetup(Toolkit& tk, int mouseFlag);

}  // namespace ui
