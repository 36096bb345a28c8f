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

// Where a tagging list stands and how it looks. rows is the window's
// height (limited to the number of items); button is the push-button text,
// hotPosition the 1-based place of its hot letter, shown in hotAttr.
struct TaggingListOptions {
  std::string_view title = {};
  int top = 1;
  int left = 1;
  int rows = 1;
  int width = 3;
  std::string_view button = {};
  int hotPosition = 0;
  int normalAttr = 0x07;
  int highlightAttr = 0x70;
  int titleAttr = 0x0F;
  int hotAttr = 0x0F;
  int shadow = 0;
  int mouseFlag = 0;
};

// items[k - 1] is item k and tags[k - 1] its tag (1 tagged, any other value
// not); tags shorter than the list are lengthened with zeros. The widget
// shows the tags it finds and writes only 0 and 1; after a cancel every tag
// is 0. The items come back stripped of outer blanks. Answers the number of
// items tagged; an empty list returns at once with 0.
int SCRLTAG(Toolkit& tk, const TaggingListOptions& options, std::vector<std::string>& items,
            std::vector<int>& tags);

}  // namespace ui
