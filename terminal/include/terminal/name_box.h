// The small box in which a file name is typed: the directory centred on
// top, a separator, and a 12-character field below it, with the bar
// showing " File " and what is asked. Used by Capture Text File and, until
// the file selector is installed, by Upload Other File.
#pragma once

#include <string>
#include <string_view>

#include "terminal/terminal_context.h"

namespace terminal {

struct NameQuestion {
  std::string_view barMessage;  // "Enter Capture Filename"
  std::string_view prompt;      // on the status line, message mode -3
  std::string_view directory;   // shown above the field
  std::string_view initial;     // the field's initial text
};

struct NameAnswer {
  std::string name;
  bool escaped = false;
};

// The directory centred in w characters (w = its length + 4, at least 12):
// a blank in front and behind while shorter, the first character dropped
// when one too long.
std::string centredDirectory(std::string_view directory);

// Draws the box, edits the name (class "X": upper case) and restores row 1.
// The caller saves and restores the screen around it.
NameAnswer askName(TerminalContext& context, const NameQuestion& question);

}  // namespace terminal
