// The help viewer: the index of topics as a scrolling list, the chosen
// topic full screen, 23 lines per page, with a button bar to page back and
// forth, go back to the index or leave. It always starts at the index and
// puts back the screen, the cursor and the border colour when it ends.
//
// A sub-entry ("Editor.Keys") opens its main topic at the page that holds
// its text, titled with the main topic, with INDEX as the first button.
#pragma once

#include "files/file_context.h"
#include "files/help_files.h"
#include "ui/toolkit.h"

namespace files {

// The help index: the chosen topic, or a topic with first record and end
// mark 0 after Escape.
HelpTopic runHelpIndex(ui::Toolkit& tk, const std::vector<HelpTopic>& topics);

// " Help:  " + the main topic's title trimmed + " ".
std::string helpWindowTitle(const std::string& topicTitle);

void showHelp(ui::Toolkit& tk, FileContext& context);

}  // namespace files
