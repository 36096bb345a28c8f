// The mouse as it stands, read without waiting, for the widgets whose pass
// waits in the key read.
//
// Pc::readKey sleeps until any input arrives, mouse reports included, and
// brings the mouse model up to date; reading the driver's buttons and counts
// right after it then needs no wait of its own, so a pass sleeps once and a
// key typed meanwhile is taken at once. The counts (releases per button, left
// presses, each with its last position) let a widget see a click whose press
// and release both fell between two looks. Without a mouse (mouseFlag not 1)
// every look is empty.
#pragma once

#include "mouse_sample.h"
#include "ui/toolkit.h"

namespace ui {

// Buttons and position, left and right releases and left presses since the
// last look; reading the counts clears them.
MouseSample lookAtMouse(Toolkit& tk, int mouseFlag);

// Forgets the clicks made before a widget opened.
void forgetClicks(Toolkit& tk, int mouseFlag);

// Waits (sleeping between looks) until no button is down.
void waitForButtonsUp(Toolkit& tk, int mouseFlag);

}  // namespace ui
