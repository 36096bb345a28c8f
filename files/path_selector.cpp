#include "files/path_selector.h"

#include <algorithm>

#include "drive_access.h"
#include "files/tree_reader.h"
#include "files/tree_record.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"
#include "ui/scrolling_menu.h"

namespace files {

namespace {

constexpr int kTop = 2, kLeft = 42, kWidth = 28;
constexpr int kRowsBelowList = 7;
// The refusal shows the path in two lines; the second is kept inside the screen.
constexpr std::size_t kFirstLinePart = 50, kSecondLinePart = 58;
constexpr char kUpArrow = '\x18', kDownArrow = '\x19', kShade = '\xB1';

std::string shownDrive(const TreeTable& table, const FileContext& context) {
  // The root record follows the drive entries, so its first two characters are the drive: "C:\"
  // gives "C:".
  if (table.directoryCount > 0) return table.entry(table.driveCount + 1).substr(0, 2);
  return context.currentDrive;
}

void waitUntilNoButtonHeld(ui::Toolkit& tk) {
  if (tk.mouseFlag == 1) ui::mouse::waitForButtonsUp(tk);
}

std::vector<std::string> tooLongMessage(const std::string& path) {
  // The path must have at least 50 characters, or substr throws. With 120 the rest is 70, cut to
  // 55 and three dots.
  std::string rest = path.substr(kFirstLinePart);
  if (rest.size() > kSecondLinePart) rest = rest.substr(0, kSecondLinePart - 3) + "...";
  return {"The Path:  \"" + path.substr(0, kFirstLinePart), std::string(11, ' ') + rest + "\"",
          "is too long."};
}

}  // namespace

const std::string kPreviousBar =
    kUpArrow + std::string(6, kShade) + " Previous " + std::string(6, kShade) + kUpArrow;
const std::string kNextBar =
    kDownArrow + std::string(8, kShade) + " Next " + std::string(8, kShade) + kDownArrow;

int selectorPageCount(const TreeTable& table) {
  const int size = std::max(table.pageSize, 1);
  // Rounds up: 301 entries at 300 a page make 2 pages. An empty table still counts as one page.
  return std::max((table.entryCount() + size - 1) / size, 1);
}

SelectorPage selectorPage(const TreeTable& table, const std::string& drive, int page) {
  const int size = std::max(table.pageSize, 1);
  const int pages = selectorPageCount(table);
  SelectorPage shown;
  shown.title = " Drive " + drive;
  if (pages > 1) shown.title += "  Pg. " + std::to_string(page + 1) + " of " + std::to_string(pages);
  shown.firstEntry = page * size + 1;
  shown.previousBar = page > 0;
  if (shown.previousBar) shown.items.push_back(kPreviousBar);
  const int last = std::min((page + 1) * size, table.entryCount());
  for (int k = shown.firstEntry; k <= last; ++k) shown.items.push_back(table.entry(k));
  if (page < pages - 1) shown.items.push_back(kNextBar);
  return shown;
}

std::string pathSelector(ui::Toolkit& tk, FileContext& context, TreeTable& table) {
  ui::SaveBottomLines(tk);
  std::string drive = shownDrive(table, context);
  if (tk.statusLine)
    tk.statusLine("To select DRIVE or PATH, use UP/DOWN Arrow Keys and press ENTER",
                  ui::StatusMode::HintAlways);
  const ui::NamedColours& c = tk.colours;
  int page = 0;
  std::string answer;
  for (;;) {
    page = std::min(page, selectorPageCount(table) - 1);
    SelectorPage shown = selectorPage(table, drive, page);
    int rows = tk.rows() - kRowsBelowList;
    int choice = 0;
    ui::SCRLMENU(tk, shown.title, kTop, kLeft, rows, kWidth, static_cast<int>(shown.items.size()),
                 shown.items, ui::on(c.blue, c.white), ui::on(c.yellow, c.red),
                 ui::on(c.brightWhite, c.black), ui::kShadow, tk.mouseFlag, choice);
    if (choice <= 0) break;
    const std::string& item = shown.items[static_cast<std::size_t>(choice - 1)];
    // Drive entries are known by their text: "[-A-]" gives the letter two places after the mark,
    // so "A:".
    if (const std::size_t mark = item.find("[-"); mark != std::string::npos && mark + 2 < item.size()) {
      const std::string picked = std::string(1, item[mark + 2]) + ":";
      // A drive that fails the test leaves the table and page as they were; the menu returns once
      // the mouse button is up.
      if (testChosenDrive(context, picked + "\\") != 0) {
        waitUntilNoButtonHeld(tk);
        continue;
      }
      table.treeDrive = picked;
      getTree(tk, context, table, picked);
      drive = shownDrive(table, context);
      page = 0;
      continue;
    }
    if (item.size() >= 2 && item[1] == kShade && (item[0] == kUpArrow || item[0] == kDownArrow)) {
      page += item[0] == kUpArrow ? -1 : 1;
      page = std::max(page, 0);
      continue;
    }
    // The Previous bar takes the first menu row. On the second page of 300, choice 2 is 301 + 2 -
    // 1 - 1 = entry 301.
    const int entry = shown.firstEntry + choice - 1 - (shown.previousBar ? 1 : 0);
    if (entry <= table.driveCount || entry > table.entryCount()) continue;
    std::string path = rebuildPath(table, entry);
    if (static_cast<int>(path.size()) > kLongestSelectedPath) {
      ui::tellError(tk, tooLongMessage(path));
      continue;
    }
    answer = std::move(path);
    break;
  }
  // Leaving the loop by either break comes through here, so the lines saved at the start are put
  // back.
  ui::RestoreSaved(tk);
  return answer;
}

}  // namespace files
