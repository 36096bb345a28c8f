/*
 * Draws one help line in layers: first the whole row in the text colour, then the marked words
 * over it, and last a rule, which covers the row. The order matters because each layer overwrites
 * the one before.
 */
#include "help_page.h"

#include <algorithm>
#include <string>

#include "ui/primitives.h"

namespace files {

namespace {

constexpr std::size_t kScreenWidth = 80;
constexpr std::size_t kRuleRun = 70;
constexpr char kBackquote = '`';
constexpr char kSingleRule = '\xC4', kDoubleRule = '\xCD';

void writeClipped(ui::Toolkit& tk, std::string_view text, int row, std::size_t column, int attr) {
  // Also keeps the unsigned subtraction below from wrapping when the column lies beyond the
  // screen.
  if (column >= kScreenWidth) return;
  ui::FastPrint(tk, text.substr(0, kScreenWidth - column), row, static_cast<int>(column) + 1, attr);
}

}  // namespace

void drawHelpLine(ui::Toolkit& tk, int row, std::string_view line, const HelpColours& colours) {
  const std::string text = std::string(line) + " ";
  const bool marked = std::count(text.begin(), text.end(), kBackquote) > 1;
  std::string shown = text;
  if (marked) std::erase(shown, kBackquote);
  // Filling all 80 columns erases the row's previous contents.
  shown.resize(kScreenWidth, ' ');
  ui::FastPrint(tk, shown, row, 1, colours.text);

  if (marked) {
    // Column counts places in the shortened line, i in the original. In "Press `F1` now" the
    // backquote is met at 6, so "F1" goes to screen column 7; then column is 8 and i is 10.
    std::size_t column = 0;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] != kBackquote) {
        ++column;
        ++i;
        continue;
      }
      const std::size_t close = text.find(kBackquote, i + 1);
      if (close == std::string::npos) break;  // an unpaired last backquote: already removed
      const std::string_view enclosed = std::string_view(text).substr(i + 1, close - i - 1);
      writeClipped(tk, enclosed, row, column, colours.highlight);
      column += enclosed.size();
      i = close + 1;
    }
  }
  for (const char rule : {kSingleRule, kDoubleRule}) {
    // The run may stand anywhere in the line, but its 70 characters must be unbroken.
    if (text.find(std::string(kRuleRun, rule)) != std::string::npos) {
      ui::FastPrint(tk, std::string(kScreenWidth, rule), row, 1, colours.rule);
    }
  }
}

}  // namespace files
