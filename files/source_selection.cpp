#include "files/source_selection.h"

#include <algorithm>

#include "files/file_selector.h"
#include "listed_names.h"
#include "program/menu_sets.h"
#include "program/selected_profile.h"
#include "program/table_numbers.h"
#include "ui/dialogs.h"
#include "ui/popup_menu.h"
#include "ui/primitives.h"
#include "ui/tagging_list.h"

namespace files {

namespace {

constexpr int kDirectoryField = 1, kNamesField = 2, kFilterField = 3;
constexpr int kProfileSourceField = 4, kProfileMarksField = 11;
constexpr std::string_view kAllFiles = "*.*";

constexpr int kListTop = 2, kListLeft = 3, kListWidth = 17;
constexpr int kRowsBesideList = 9;  // the bar, the box's frame, title, rules and button, the status line
constexpr std::size_t kTitleWidth = 15;
constexpr std::string_view kBarMessage = "         Source Files ";
constexpr std::string_view kOkButton = " < OK > ";
constexpr int kOkHot = 4;

constexpr std::string_view kContinueButton = " <CONTINUE> ";
constexpr int kContinueHot = 3;
constexpr std::string_view kPressEnter = "Press ENTER";

constexpr int kOrderingLeft = 22, kOrderingWidth = 35;
constexpr std::size_t kOrderingItemWidth = 33;
constexpr std::size_t kLongestBoxLine = 70;  // the choice box with its shadow stays on the screen
constexpr int kKeep = 1, kReorder = 2, kReselect = 3;

constexpr std::size_t kMarksLength = 35;
constexpr std::size_t kMarkAt = 13;  // 0-based character 14
constexpr std::size_t kMarkedName = 12;
constexpr char kOneFile = 'S', kSeveralFiles = 'M';

// A text centred in `width` characters: a blank on both sides while shorter,
// then the first character dropped when one too long.
std::string centred(std::string_view text, std::size_t width) {
  // For width 15, a text of 4 characters grows to 16 and loses its first blank, leaving 5 blanks
  // before it and 6 after. An odd length comes out even on both sides.
  std::string result(text.substr(0, width));
  while (result.size() < width) result = ' ' + result + ' ';
  if (result.size() > width) result.erase(0, 1);
  return result;
}

void status(ui::Toolkit& tk, std::string_view message, ui::StatusMode mode) {
  if (tk.statusLine) tk.statusLine(message, mode);
}

void redrawStatusLine(SourceContext& c) {
  // The summary is drawn only if the setting shows the status line, so a hint does not turn into a
  // line the user has switched off.
  if (c.settings[program::setting::kStatusLineShown] == 1) status(c.tk, "", ui::StatusMode::Summary);
}

std::string* currentProfileMarks(SourceContext& c) {
  const std::optional<int> profile = program::selectedProfileEntry(c.settings);
  // Points into the string table, so callers change the profile in place; null when no profile is
  // selected.
  return profile ? &c.strings.field(*profile, kProfileMarksField) : nullptr;
}

void setDefaults(SourceContext& c) {
  std::string& directory = c.strings.field(program::entry::kSource, kDirectoryField);
  std::string& filter = c.strings.field(program::entry::kSource, kFilterField);
  // The scan pattern is directory and filter joined as they stand, so the directory must end with
  // a backslash: "C:" becomes "C:\".
  if (directory.empty()) directory = c.files.currentDrive + "\\";
  // A filter of nothing but blanks counts as missing. The default is written into the table and so
  // stays for later selections.
  if (trimmedText(filter).empty()) filter = kAllFiles;
}

struct SourceList {
  std::vector<std::string> names;
  bool noFiles = false;  // names holds only the "No Files" entry
};

// The files of the source directory that a blank-separated source list can hold.
SourceList sourceList(SourceContext& c) {
  // Blanks around the filter would become part of the pattern: "C:\SRC\" and " *.ASM " give
  // "C:\SRC\*.ASM".
  const std::string pattern = c.strings.field(program::entry::kSource, kDirectoryField) +
                              trimmedText(c.strings.field(program::entry::kSource, kFilterField));
  SourceList list;
  for (std::string& name : listedNames(c.files, pattern, ScanKind::Files)) {
    // The stored list separates names by blanks, so a name containing one would read back as two.
    if (name.find(' ') == std::string::npos) list.names.push_back(std::move(name));
  }
  if (list.names.empty()) {
    // The placeholder keeps the list from being empty, and it can be tagged like a file; noFiles
    // tells the caller not to store it.
    list.names.emplace_back(kNoFilesEntry);
    list.noFiles = true;
  }
  return list;
}

// Steps the user through the tagging list; the tagged names in list order.
std::vector<std::string> tagFiles(SourceContext& c, const SourceList& list) {
  ui::Toolkit& tk = c.tk;
  const ui::NamedColours& colours = tk.colours;
  ui::MouseHide(tk, tk.mouseFlag);
  ui::SaveBarLine(tk);
  ui::ShowBarMessage(tk, kBarMessage);
  status(tk, kTaggingHint, ui::StatusMode::Hint);
  ui::MouseShow(tk, tk.mouseFlag);
  showDirectoryLine(tk, c.strings.field(program::entry::kSource, kDirectoryField), "");

  const int count = static_cast<int>(list.names.size());
  const int rows = std::clamp(count, 1, std::max(1, tk.rows() - kRowsBesideList));
  std::vector<std::string> shown = list.names;  // the widget cuts long names to its width
  std::vector<int> tags(list.names.size(), 0);
  const std::string title = taggingTitle(c.strings.field(program::entry::kSource, kFilterField));
  ui::SCRLTAG(tk,
              {.title = title,
               .top = kListTop,
               .left = kListLeft,
               .rows = rows,
               .width = kListWidth,
               .button = kOkButton,
               .hotPosition = kOkHot,
               .normalAttr = ui::on(colours.blue, colours.white),
               .highlightAttr = ui::on(colours.yellow, colours.red),
               .titleAttr = ui::on(colours.brightWhite, colours.black),
               .hotAttr = ui::on(colours.brightWhite, colours.white),
               .shadow = ui::kShadow,
               .mouseFlag = tk.mouseFlag},
              shown, tags);
  ui::RestoreSaved(tk);

  std::vector<std::string> tagged;
  for (std::size_t k = 0; k < list.names.size(); ++k) {
    if (tags[k] == 1) tagged.push_back(list.names[k]);
  }
  return tagged;
}

void acknowledge(SourceContext& c, int top, int left, std::string_view line1, std::string_view line2) {
  ui::Toolkit& tk = c.tk;
  const ui::NamedColours& colours = tk.colours;
  status(tk, kPressEnter, ui::StatusMode::Hint);
  ui::OKBOX(tk, top, left, ui::on(colours.blue, colours.white), ui::on(colours.brightWhite, colours.black),
            ui::on(colours.brightWhite, colours.white), kContinueHot, line1, line2, kContinueButton,
            ui::kShadow, tk.mouseFlag);
}

// The ordering pop-up: the name the user picks moves to the front.
void putOneFirst(SourceContext& c, std::vector<std::string>& names) {
  ui::Toolkit& tk = c.tk;
  const ui::NamedColours& colours = tk.colours;
  status(tk, kOrderingHint, ui::StatusMode::Hint);
  std::vector<std::string> items;
  for (const std::string& name : names) items.push_back(centred(name, kOrderingItemWidth));
  std::string title(kOrderingTitle);
  const int count = static_cast<int>(items.size());
  int choice = 0;
  // The top row centres the box, count + 4 rows high, around row 13: 2 names give 13 - 3 = 10, 8
  // names give 13 - 6 = 7.
  ui::POPUPMNU(tk, title, 13 - (count + 4) / 2, kOrderingLeft, count, kOrderingWidth, items,
               ui::on(colours.blue, colours.white), ui::on(colours.yellow, colours.red),
               ui::on(colours.brightWhite, colours.black), ui::kShadow, tk.mouseFlag, choice, 1);
  // The items are centred copies, so the choice is applied to the names by position. A choice of 0
  // leaves the order alone.
  names = withFirst(std::move(names), choice);
}

int confirmOrder(SourceContext& c, const std::vector<std::string>& names) {
  ui::MessageLines lines{};
  // Names go in from index 1 and slot 0 stays empty. The caller has cut the list to
  // kMostSourceFiles, which bounds the index.
  for (std::size_t k = 0; k < names.size(); ++k) lines[k + 1] = names[k].substr(0, kLongestBoxLine);
  std::string buttons(kOrderingButtons);
  int choice = kKeep;
  ui::ChoiceBox(c.tk, 0, 0, ui::ChoiceBoxType::Centred, lines, static_cast<int>(names.size()), buttons,
                choice);
  return choice;
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  // The separator goes in front of a name once the text has begun, so there is none at either end.
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + trimmedText(name);
  return text;
}

void keepOneFile(SourceContext& c, const std::string& name) {
  redrawStatusLine(c);
  c.strings.field(program::entry::kSource, kNamesField) = name;
  if (std::string* marks = currentProfileMarks(c)) markFirstSource(*marks, name, kOneFile);
}

enum class Outcome { Done, Reselect };

Outcome keepSeveralFiles(SourceContext& c, std::vector<std::string> names) {
  // Cut before the pop-ups, so the ordering and the question deal only with names that will be
  // stored. The names kept are the first in list order.
  if (names.size() > static_cast<std::size_t>(kMostSourceFiles)) {
    names.resize(kMostSourceFiles);
    acknowledge(c, 8, 20, " You have selected too many files. ", "       Excess files ignored.       ");
  }
  int answer = kReorder;
  // Starting as Reorder makes the ordering pop-up appear at least once. Reorder repeats it,
  // Reselect leaves before anything is stored, and another answer accepts the order shown.
  while (answer == kReorder) {
    putOneFirst(c, names);
    answer = confirmOrder(c, names);
    if (answer == kReselect) return Outcome::Reselect;
  }
  c.strings.field(program::entry::kSource, kNamesField) = joined(names);
  redrawStatusLine(c);
  // After the ordering, the front name is the one the user put first; M records that others follow
  // it.
  if (std::string* marks = currentProfileMarks(c)) markFirstSource(*marks, names.front(), kSeveralFiles);
  return Outcome::Done;
}

}  // namespace

std::string taggingTitle(std::string_view filter) { return centred(trimmedText(filter), kTitleWidth); }

void markFirstSource(std::string& field11, std::string_view name, char mark) {
  // Padding comes before the test for an empty name, so the field has its 35 characters even when
  // no name is written.
  if (field11.size() < kMarksLength) field11.resize(kMarksLength, ' ');
  if (name.empty()) return;
  std::string cells(name.substr(0, kMarkedName));
  cells.resize(kMarkedName, ' ');
  // Thirteen characters replace thirteen, so the rest of the field keeps its place: "MAIN.ASM"
  // with four blanks fills indices 13 to 24 and the mark goes to 25.
  field11.replace(kMarkAt, kMarkedName + 1, cells + mark);
}

std::vector<std::string> withFirst(std::vector<std::string> names, int chosen) {
  if (chosen < 1 || chosen > static_cast<int>(names.size())) return names;
  const auto at = names.begin() + (chosen - 1);
  // Only the names up to the chosen one move: A B C D with 3 chosen becomes C A B D.
  std::rotate(names.begin(), at, at + 1);
  return names;
}

void selectSourceFiles(SourceContext& context) {
  Outcome outcome = Outcome::Reselect;
  while (outcome == Outcome::Reselect) {
    // Repeated with the scan on every round, so a reselection starts from the directory as it is
    // now and with no tags set.
    setDefaults(context);
    const SourceList list = sourceList(context);
    const std::vector<std::string> tagged = tagFiles(context, list);
    // Returns before anything is stored, so the earlier source list stays in use.
    if (tagged.empty()) {
      acknowledge(context, 10, 28, "    No Files Tagged!   ", " Returning to terminal ");
      redrawStatusLine(context);
      return;
    }
    // Here only the "No Files" entry was tagged, and it must not be stored as a file name.
    if (list.noFiles) return;
    if (tagged.size() == 1) {
      keepOneFile(context, tagged.front());
      return;
    }
    outcome = keepSeveralFiles(context, tagged);
  }
}

void selectExistingSourceFiles(SourceContext& context, ui::MenuArrays& menus) {
  // A profile without a source directory leaves the one in use, rather than
  // sending the user to the drive's root.
  if (const std::optional<int> profile = program::selectedProfileEntry(context.settings)) {
    const std::string& profileDirectory = context.strings.field(*profile, kProfileSourceField);
    // Copied before the selection starts, because the scan reads the directory in the Source entry
    // and not the profile's.
    if (!profileDirectory.empty())
      context.strings.field(program::entry::kSource, kDirectoryField) = profileDirectory;
  }
  selectSourceFiles(context);
  // Loading the set takes the Edit items' flags from the table again; its
  // mainSetPassed hook then works out the derived names and their flags.
  program::SelectMainSet(context.tk, menus, context.settings, context.strings);
}

}  // namespace files
