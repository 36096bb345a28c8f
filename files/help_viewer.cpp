#include "files/help_viewer.h"

#include "help_page.h"
#include "ui/dialogs.h"
#include "ui/list_items.h"
#include "ui/primitives.h"
#include "ui/scrolling_menu.h"

namespace files {

namespace {

constexpr int kViewerRows = 25;  // also on 43- and 50-row screens
constexpr int kColumns = 80;
constexpr int kPageLabelColumn = 10;
constexpr int kIndexTop = 1, kIndexLeft = 19, kIndexWidth = 44, kRowsBelowIndex = 7;

// The two button bars: their buttons and the column the first one starts at.
struct ButtonBar {
  const char* buttons;
  int column;
};
constexpr ButtonBar kPagingBar = {"   <PREVIOUS>    <NEXT>    <INDEX>    <DONE>   ", 27};
constexpr ButtonBar kSinglePageBar = {"   <INDEX>    <DONE>   ", 51};
// The numbers follow the buttons from left to right in the bars above, so the two must be changed
// together.
enum PagingButton { kPrevious = 1, kNext = 2, kPagingIndex = 3, kPagingDone = 4 };
enum SinglePageButton { kSingleIndex = 1, kSingleDone = 2 };

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void clearButtonPressCounts(ui::Toolkit& tk) {
  if (tk.mouseFlag == 1) ui::mouse::forgetPresses(tk);
}

class HelpWindow {
 public:
  HelpWindow(ui::Toolkit& tk, const std::string& text) : tk_(tk), text_(text) {
    const ui::NamedColours& c = tk.colours;
    colours_ = {ui::on(c.green, c.black), ui::on(c.brightWhite, c.black), ui::on(c.red, c.black)};
    bar_ = ui::on(c.brightWhite, c.red);
  }

  void open(const std::string& title) {
    const ui::NamedColours& c = tk_.colours;
    ui::SetBorderColour(tk_, c.red);
    ui::MouseHide(tk_, tk_.mouseFlag);
    ui::DrawBox(tk_, "", 1, 1, 1, kViewerRows, kColumns, ui::on(c.red, c.black), ui::Frame::Blank,
                ui::kNoShadow);
    ui::FastPrint(tk_, std::string(kColumns, ' '), kViewerRows, 1, bar_);
    const int column = ui::roundHalfEven((kColumns - static_cast<double>(title.size())) / 2 + 1);
    ui::FastPrint(tk_, title, 1, column, ui::on(c.yellow, c.red));
    ui::MouseShow(tk_, tk_.mouseFlag);
  }

  void showPage(int first, int page) {
    const std::vector<std::string> lines = helpPageLines(text_, first, page);
    ui::MouseHide(tk_, tk_.mouseFlag);
    // Every row of the page is drawn, those past the end of the text as empty lines, so nothing of
    // the previous page remains.
    for (int n = 1; n <= kHelpPageLines; ++n) {
      const std::size_t k = static_cast<std::size_t>(n - 1);
      drawHelpLine(tk_, n + 1, k < lines.size() ? std::string_view(lines[k]) : std::string_view(), colours_);
    }
    ui::MouseShow(tk_, tk_.mouseFlag);
  }

  // The button bar of the page; the chosen button (0 when none).
  int ask(const HelpPages& pages, int page, int current) {
    const bool paging = pages.count > 1;
    // The two closing blanks cover the last digit when the label gets shorter, as from page 10 to
    // page 9.
    const std::string label = paging ? "Page " + blankNumber(page) + " of " + blankNumber(pages.count) + "  "
                                     : std::string("Page 1 of 1");
    ui::FastPrint(tk_, label, kViewerRows, kPageLabelColumn, bar_);
    const ButtonBar& bar = paging ? kPagingBar : kSinglePageBar;
    return ui::askChoice(tk_, kViewerRows + 1, bar.column - 2, ui::ChoiceBoxType::ButtonsOnly, {},
                         bar.buttons, current);
  }

 private:
  static std::string blankNumber(int n) { return " " + std::to_string(n); }

  ui::Toolkit& tk_;
  const std::string& text_;
  HelpColours colours_{};
  int bar_ = 0;
};

// What follows a topic: the index list again, or the end of the help.
enum class After { Index, Leave };

// One topic from its opening page until INDEX, DONE or Escape.
After viewTopic(ui::Toolkit& tk, const std::string& text, const HelpTopic& topic) {
  const bool subEntry = topic.title.find('.') != std::string::npos;
  HelpWindow window(tk, text);
  window.open(helpWindowTitle(topic.title));
  HelpPages pages = helpPages(topic);
  const bool paging = pages.count > 1;
  // A sub-entry's bar offers INDEX on every page: its reader came for one
  // part of the topic and goes back from wherever the paging led.
  const int subEntryButton = paging ? int{kPagingIndex} : int{kSingleIndex};
  int button = paging ? int{kNext} : int{kSingleDone};
  bool pageShown = false;
  for (;;) {
    if (!pageShown) window.showPage(topic.first, pages.current);
    pageShown = true;
    if (subEntry) button = subEntryButton;
    button = window.ask(pages, pages.current, button);
    if (!paging) return button == kSingleIndex ? After::Index : After::Leave;
    switch (button) {
      case kPrevious:
        if (pages.current > 1) {
          --pages.current;
          pageShown = false;
        } else {
          button = kNext;
        }
        break;
      case kNext:
        if (pages.current < pages.count) {
          ++pages.current;
          pageShown = false;
        } else {
          button = kPrevious;
        }
        break;
      case kPagingIndex:
        return After::Index;
      default:
        return After::Leave;
    }
  }
}

void tellMissing(ui::Toolkit& tk, const FileContext& context, const char* name) {
  ui::tellError(tk, {"Couldn't find the help file " + context.homeDirectory + name + ".",
                     "Run korvidane-setup to install the help files."});
}

}  // namespace

std::string helpWindowTitle(const std::string& topicTitle) {
  const std::size_t dot = topicTitle.find('.');
  // A sub-entry's window carries its topic's title: "Editor.Keys" gives " Help:  Editor ".
  return " Help:  " + trimmed(dot == std::string::npos ? topicTitle : topicTitle.substr(0, dot)) + " ";
}

HelpTopic runHelpIndex(ui::Toolkit& tk, const std::vector<HelpTopic>& topics) {
  std::vector<std::string> lines;
  lines.reserve(topics.size());
  // One line per topic in the same order, so the chosen number leads straight back to the topic.
  for (const HelpTopic& topic : topics) lines.push_back(helpIndexLine(topic.title));
  clearButtonPressCounts(tk);
  std::string title = "Select Help Category";
  int rows = tk.rows() - kRowsBelowIndex;
  int choice = 0;
  const ui::NamedColours& c = tk.colours;
  ui::SCRLMENU(tk, title, kIndexTop, kIndexLeft, rows, kIndexWidth, static_cast<int>(lines.size()), lines,
               ui::on(c.blue, c.white), ui::on(c.yellow, c.red), ui::on(c.brightWhite, c.black), ui::kShadow,
               tk.mouseFlag, choice);
  if (choice < 1 || choice > static_cast<int>(topics.size())) return {};
  return topics[static_cast<std::size_t>(choice - 1)];
}

void showHelp(ui::Toolkit& tk, FileContext& context) {
  std::string indexBytes, text;
  // Missing files are reported before the screen is saved, so these exits have nothing to restore.
  // An index without one complete record counts as missing too.
  if (!readHelpFile(context, kHelpIndexName, indexBytes)) return tellMissing(tk, context, kHelpIndexName);
  if (!readHelpFile(context, kHelpTextName, text)) return tellMissing(tk, context, kHelpTextName);
  const std::vector<HelpTopic> topics = parseHelpIndex(indexBytes);
  if (topics.empty()) return tellMissing(tk, context, kHelpIndexName);

  ui::SaveScreen(tk);
  if (tk.statusLine)
    tk.statusLine("To select CATEGORY, use UP/DOWN Arrow Keys and press ENTER", ui::StatusMode::HintAlways);
  const bool cursorWasVisible = tk.pc.video().cursorVisible();
  tk.console.showCursor(false);
  for (;;) {
    const HelpTopic topic = runHelpIndex(tk, topics);
    // Zeros come from leaving the index list; a topic whose stored numbers are 0 ends the help in
    // the same way.
    if (topic.first == 0 || topic.end == 0) break;
    if (viewTopic(tk, text, topic) == After::Leave) break;
  }
  ui::RestoreSaved(tk);
  tk.console.showCursor(cursorWasVisible);
}

}  // namespace files
