// One line of a help page on the screen: the text with its backquotes
// removed in the text colour, the words each backquote pair enclosed written
// again in the highlight colour at their place in the shortened line, and a
// full-width rule over a line that holds 70 C4h (single) or 70 CDh (double).
// A line with a single backquote keeps it visible.
#pragma once

#include <string_view>

#include "ui/toolkit.h"

namespace files {

struct HelpColours {
  int text;       // GREEN on BLACK
  int highlight;  // BRIGHT WHITE on BLACK
  int rule;       // RED on BLACK
};

void drawHelpLine(ui::Toolkit& tk, int row, std::string_view line, const HelpColours& colours);

}  // namespace files
