// SCRLTAG: a framed, titled list in which the user tags any number of items
// and confirms with the push button at the bottom of the box, or cancels.
//
// Keys: Space toggles the current item's tag and moves on; Up, Down, Home,
// End; PgUp and PgDn move by a fifth of the list; a letter makes the first
// item beginning with it current and the top of the window; Enter or the
// button's hot letter (tested before the item initials) confirms; Esc
// cancels. Mouse: the left button held on an item makes it current and a
// left click toggles its tag; a click with both buttons sets or clears every
// tag in turn; a left click on the button, or outside the box while the
// right button is held, confirms; a right click cancels. With a mouse and
// more items than rows the right border is a scroll bar (a held arrow or
// track repeats after half a second); without one, marks on the two rules
// tell of hidden items. A cancel clears every tag. The widget saves and
// restores the screen under its box and shadow in its own save area.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit.h"

namespace ui {

// items[k - 1] is item k of count and tags[k - 1] its tag (1 tagged, any
// other value not); tags shorter than count are lengthened with zeros. The
// widget shows the tags it finds and writes only 0 and 1. button is the
// push-button text, hotPosition the 1-based place of its hot letter. rows is
// the window's height (limited to count). On return the items are stripped
// of outer blanks and taggedCount holds the number of items tagged; after a
// cancel every tag is 0. An empty list returns at once with a count of 0.
void SCRLTAG(Toolkit& tk, std::string_view title, int top, int left, int rows, int width, int count,
             std::vector<std::string>& items, std::string_view button, int hotPosition, int normalAttr,
             int highlightAttr, int titleAttr, int hotAttr, int shadow, int mouseFlag, std::vector<int>& tags,
             int& taggedCount);

}  // namespace ui
