#include "files/file_selector.h"

#include <algorithm>

#include "drive_access.h"
#include "listed_names.h"
#include "ui/primitives.h"
#include "ui/scrolling_menu.h"

namespace files {

namespace {

constexpr int kListTop = 2, kListLeft = 3, kListWidth = 17;
constexpr int kRowsBesideList = 7;  // the bar, the box's frame, title and rule, the status line
constexpr int kPathColumns = 66;
constexpr std::size_t kPathWithFilter = 70;
constexpr int kLabelColumn = 67;
constexpr std::string_view kCutMark = "... \\";

// The list widget's title: the filter between blanks, kept inside the box.
std::string listTitle(const std::string& filter) { return " " + filter.substr(0, kListWidth - 4) + " "; }

void clearPressCounts(ui::Toolkit& tk) {
  if (tk.mouseFlag == 1) ui::mouse::forgetPresses(tk);
}

// A drive entry chosen with the mouse: its release must not reach the next list.
void waitForButtonsUp(ui::Toolkit& tk) {
  if (tk.mouseFlag == 1) ui::mouse::waitForButtonsUp(tk);
}

// The number of the entry the user chose from `entries`, 0 after Escape.
int chooseEntry(ui::Toolkit& tk, const std::vector<std::string>& entries, const std::string& directory,
                const FileRequest& request) {
  std::vector<std::string> shown = entries;  // the widget cuts long names to its width
  if (tk.statusLine) tk.statusLine(kSelectorHint, ui::StatusMode::HintAlways);
  showDirectoryLine(tk, directory, request.filter);
  const ui::NamedColours& c = tk.colours;
  if (!request.label.empty())
    ui::FastPrint(tk, request.label, 1, kLabelColumn, ui::on(c.brightWhite, c.lightRed));
  clearPressCounts(tk);
  std::string title = listTitle(request.filter);
  // A 25-row screen gives 18 rows; very small screens still get one.
  int rows = std::max(1, tk.rows() - kRowsBesideList);
  int choice = 0;
  ui::SCRLMENU(tk, title, kListTop, kListLeft, rows, kListWidth, static_cast<int>(shown.size()), shown,
               ui::on(c.blue, c.white), ui::on(c.yellow, c.red), ui::on(c.brightWhite, c.black), ui::kShadow,
               tk.mouseFlag, choice);
  return choice;
}

}  // namespace

// The order is a contract with browseForFile: exactly driveCount drive entries first, then
// directories marked by a backslash, then files.
std::vector<std::string> selectorEntries(FileContext& context, const std::string& directory,
                                         const std::string& filter) {
  std::vector<std::string> entries;
  for (int letter = 0; letter < context.driveCount; ++letter) {
    entries.push_back("    [-" + std::string(1, static_cast<char>('A' + letter)) + "-]");
  }
  for (const std::string& name : listedNames(context, directory + "*.*", ScanKind::Directories)) {
    // "." would lead back to the same directory; ".." stays and becomes "..\", the way up.
    if (name != ".") entries.push_back(name + "\\");
  }
  for (std::string& name : listedNames(context, directory + filter, ScanKind::Files)) {
    entries.push_back(std::move(name));
  }
  return entries;
}

std::string parentDirectory(std::string_view directory) {
  if (directory.size() < 2) return std::string(directory);
  // Starting at size() - 2 skips the closing backslash: "C:\SRC\LIB\" gives "C:\SRC\". In "C:\" no
  // other backslash is found, so a root is its own parent.
  const std::size_t last = directory.find_last_of('\\', directory.size() - 2);
  if (last == std::string_view::npos) return std::string(directory);
  return std::string(directory.substr(0, last + 1));
}

void showDirectoryLine(ui::Toolkit& tk, std::string_view directory, std::string_view filter) {
  std::string line = selectorPathLine(directory, filter);
  // Padding to the full 66 columns wipes what a longer path left on the line.
  line.resize(kPathColumns, ' ');
  ui::FastPrint(tk, line, 1, 1, ui::on(tk.colours.brightWhite, tk.colours.black));
}

std::string selectorPathLine(std::string_view directory, std::string_view filter) {
  const std::size_t limit =
      std::min<std::size_t>(kPathColumns, kPathWithFilter - std::min(kPathWithFilter, filter.size()));
  if (directory.size() + filter.size() <= kPathWithFilter && directory.size() <= kPathColumns) {
    return std::string(directory);
  }
  // An 80-character directory with the filter "*.*" has a limit of 66, so 61 characters are kept
  // and the five of the cut mark follow. A filter of 70 or more leaves just the mark.
  const std::size_t kept = limit > kCutMark.size() ? limit - kCutMark.size() : 0;
  return std::string(directory.substr(0, kept)) + std::string(kCutMark);
}

std::string browseForFile(ui::Toolkit& tk, FileContext& context, const FileRequest& request) {
  ui::SaveScreen(tk);
  std::string directory = request.directory;
  std::string chosen;
  for (;;) {
    const std::vector<std::string> entries = selectorEntries(context, directory, request.filter);
    const int choice = chooseEntry(tk, entries, directory, request);
    if (choice < 1) break;
    // Drives are told by their place in the list, so no name can pass for one.
    if (choice <= context.driveCount) {
      // Choice 3 becomes "C:". When the drive cannot be entered, the directory is unchanged and
      // the same list opens again.
      const std::string drive = std::string(1, static_cast<char>('A' + choice - 1)) + ":";
      if (testChosenDrive(context, drive) == 0) {
        directory = drive + "\\";
      } else {
        waitForButtonsUp(tk);
      }
      continue;
    }
    const std::string& entry = entries[static_cast<std::size_t>(choice - 1)];
    if (!entry.ends_with('\\')) {
      chosen = directory + entry;
      break;
    }
    directory = entry == "..\\" ? parentDirectory(directory) : directory + entry;
  }
  // Both ways out of the loop come here, so the saved screen is restored once; after Escape the
  // result is empty.
  ui::RestoreSaved(tk);
  return chosen;
}

}  // namespace files
