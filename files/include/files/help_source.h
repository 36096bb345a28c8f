// The help source: the readable form the delivered help is written in,
// turned into KORVIDAN.IDX and KORVIDAN.HLC by the build.
//
// A source is plain text, one screen line per line:
//
//   @topic Title        a main topic (listed in the index; no "." in it)
//   @sub Name           a sub-entry of the current topic ("Title.Name" in the
//                       index); it starts a new page, where the viewer opens it
//   @page               the next line starts a new page
//   @rule / @double     a full-width single / double rule
//   @# text             a comment
//   @@text              a line beginning with "@"
//   anything else       a line of text: ASCII and the drawing characters
//                       ─ │ ├ └ ═ ▒ ↑ ↓ • (in UTF-8), up to 80 columns once
//                       the backquote pairs marking highlights are removed
//
// Topic lines are kept together and filled with blank lines to whole pages
// of 23, so a topic's last page never shows the first lines of the next
// one; its end mark is one past that filling, so its page count is its
// line count divided by 23, rounded up.
#pragma once

#include <string>
#include <vector>

#include "files/help_files.h"

namespace files {

struct HelpSource {
  std::string name;  // for messages
  std::string text;
};

struct HelpBuild {
  std::vector<HelpTopic> topics;
  std::vector<std::string> lines;   // the help text, record 1 first
  std::vector<std::string> errors;  // "name:line: what is wrong"
  std::string indexBytes() const;
  std::string textBytes() const;
};

HelpBuild buildHelp(const std::vector<HelpSource>& sources);

}  // namespace files
