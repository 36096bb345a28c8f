/*
 * Works through a parameter text word by word, either to build the command text or to explain it
 * on one line of the profile editor. Both ways split at blanks and share expandDesignator, but the
 * explaining one first looks a word up in a fixed table, so words found there are labelled without
 * being expanded. Expansion stops at the first bad word, while the description goes on and
 * remembers where that word stood.
 */
#include "template_expansion.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "files/next_word.h"
#include "ui/dialogs.h"
#include "designators.h"

namespace workflow {

namespace {

// The cells of the designator table and what the description makes of them.
struct DesignatorCell {
  // Three characters, blank-padded, the form findCell brings a word into.
  std::string_view cell;
  std::string_view label;  // empty: no label
  std::string_view flag;   // empty: no flag
};
constexpr std::array kDesignatorCells = {
    DesignatorCell{"%F ", "(Selected)", ""}, DesignatorCell{"%F.", "(Selected)", ""},
    DesignatorCell{"%P ", "(Prompted)", ""}, DesignatorCell{"%W ", "", "Pause, "},
    DesignatorCell{"%LM", "", "Lite, "},     DesignatorCell{"%NM", "", "Normal, "},
    DesignatorCell{"%F-", "(Selected)", ""}, DesignatorCell{"%F=", "(Selected)", ""},
};

// Compares upper-cased and on the first three characters only: "%f" becomes "%F " and "%f.asm"
// becomes "%F.", and both are found. The pointer leads into the static table, so it stays valid.
const DesignatorCell* findCell(std::string_view word) {
  std::string w(word);
  std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::toupper(c); });
  w.resize(3, ' ');
  for (const DesignatorCell& cell : kDesignatorCells)
    if (cell.cell == w) return &cell;
  return nullptr;
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string illegalParameterPrompt(std::string_view title) {
  return "Illegal parameter in:  \"" + std::string(title) + "\".  Press ANY KEY to continue.";
}

bool expandParameterText(WorkflowContext& context, std::string& text, int record) {
  // Cleared for each expansion, so that nothing from an earlier run carries over.
  context.run.browseOverride.clear();
  context.run.parameterExtension = ".*";
  // Built apart from text, which therefore stays as it was when a word fails.
  std::string result;
  files::WordSplitter words;
  // The first call hands over the text; later calls with an empty text continue in it, and an
  // empty word means the end.
  for (std::string word = words.next(text, " "); !word.empty(); word = words.next("", " ")) {
    if (!expandDesignator(context, word, record)) {
      const std::string prompt = illegalParameterPrompt(context.strings().field(record, 1));
      ui::keyWait(context.tk(), prompt, ui::StatusMode::ErrorAlways);
      return false;
    }
    // A designator may expand to nothing; skipping it avoids a double blank.
    if (!word.empty()) result += " " + word;
  }
  text = result;
  return true;
}

ParameterDescription describeParameters(WorkflowContext& context, std::string_view text, int record,
                                        std::string_view prefix) {
  ParameterDescription description;
  const bool utilityRecord = record >= program::entry::kFirstUtility &&
                             record < program::entry::kFirstUtility + program::kUtilityCount;
  std::string labels, flags;
  std::size_t searchFrom = 0;
  files::WordSplitter words;
  for (std::string word = words.next(text, " "); !word.empty(); word = words.next("", " ")) {
    // Searching from behind the previous word gives a repeated word its own column: in "A A" the
    // second is found at 2, not 0.
    const std::size_t column = text.find(word, searchFrom);
    searchFrom = column + word.size();
    std::string label;
    if (const DesignatorCell* cell = findCell(word)) {
      label = cell->label;
      flags += cell->flag;
    } else {
      label = word;
      // The expansion runs for each such word, even after a bad one, since it also fills the
      // label; the valid test comes last so that only the first bad word is recorded.
      if (utilityRecord && !expandDesignator(context, label, record) && description.valid) {
        description.valid = false;
        description.invalidWord = word;
        description.invalidColumn = static_cast<int>(column) + 1;
      }
    }
    labels += " " + label;
  }
  // Each flag ends in a comma and a blank, and the last pair is cut off: "Pause, Lite, " becomes "
  // [Pause, Lite]".
  if (!flags.empty()) flags = " [" + flags.substr(0, flags.size() - 2) + "]";

  std::string line = std::string(prefix) + " " + trimmed(labels);
  const std::size_t width = kDescriptionWidth;
  // " [Pause]" has 8 characters, so it starts at 72, and a line longer than that is cut to 69
  // characters plus "...". Without flags a long line is cut at 80 with no dots.
  const std::size_t flagStart = width - std::min(flags.size(), width);
  if (!flags.empty() && line.size() > flagStart) {
    line = line.substr(0, flagStart >= 3 ? flagStart - 3 : 0) + "...";
  }
  line.resize(flagStart, ' ');
  description.line = (line + flags).substr(0, width);
  return description;
}

}  // namespace workflow
