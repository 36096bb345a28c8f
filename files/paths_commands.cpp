/*
 * Carries out the items of the Paths menu. Items 1 to 4 let the user pick a directory with
 * pathSelector and store it where kPathItems says; item 6 reads the directory tree from the disk
 * again. The assembler and source paths belong to the selected profile as well as to the settings
 * in use, so they are stored in both places, after a question if the profile already has one.
 */
#include "files/paths_commands.h"

#include <array>
#include <optional>

#include "files/path_selector.h"
#include "files/tree_reader.h"
#include "program/selected_profile.h"
#include "program/table_numbers.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace files {

namespace {

// A cut line keeps 67 characters and gains three dots, which makes exactly 70.
constexpr std::size_t kLongestLine = 70, kCutLine = 67;
constexpr int kYes = 1;

struct Field {
  int entry;
  int field;
};

// One Paths item that stores a selected directory.
struct PathItem {
  int item;
  const char* message;
  bool profilePath;  // a profile path: asked before replacing, kept on Escape
  int profileField;  // the profile's field (items 1 and 2)
  Field alsoStored;  // the other field that takes the path
};

constexpr std::array<PathItem, 4> kPathItems = {{
    {1, "Select Assembler Path", true, 2, {program::entry::kWorkingCopy, 2}},
    {2, "Select Source Path", true, 4, {program::entry::kSource, 1}},
    {3, "Select Upload Path", false, 0, {program::entry::kUpload, 1}},
    {4, "Select Capture Path", false, 0, {program::entry::kCapture, 1}},
}};
// Checks the item numbers at both ends of the table; runPathsCommand finds its row by item number.
static_assert(kPathItems[0].item == 1 && kPathItems[3].item == 4);

constexpr int kRefreshTree = 6;

// The name the confirmation shows: the assembler, or the source files.
std::string replacedName(const PathItem& item, const program::StringTable& strings) {
  if (item.item == 1) return strings.field(program::entry::kWorkingCopy, 3);
  const std::string& sources = strings.field(program::entry::kSource, 2);
  return sources.empty() ? "Source File" : sources;
}

bool confirmReplace(ui::Toolkit& tk, const std::string& name, const std::string& current,
                    const std::string& path) {
  std::vector<std::string> lines = {fitConfirmationLine("Replace \"" + name + "\" path:  " + current + " "),
                                    fitConfirmationLine("With:  " + path)};
  // Only the answer 1 counts as consent; with another result the caller keeps the stored path.
  return ui::askChoice(tk, 0, 0, ui::ChoiceBoxType::Centred, std::move(lines), "  <YES>    <NO>  ", kYes) ==
         kYes;
}

void selectPath(const PathItem& item, ui::Toolkit& tk, program::SettingsTable& settings,
                program::StringTable& strings, FileContext& context, TreeTable& table) {
  ui::MouseHide(tk, tk.mouseFlag);
  ui::HighlightBarTitle(tk, " Paths ", item.message);
  ui::SaveBarLine(tk);
  const std::string path = pathSelector(tk, context, table);
  ui::RestoreSaved(tk);
  ui::MouseShow(tk, tk.mouseFlag);
  if (!item.profilePath) {
    // Upload and capture paths take the result as it is, so leaving the selector without a choice
    // empties the field.
    strings.field(item.alsoStored.entry, item.alsoStored.field) = path;
    return;
  }
  // An error left by the selection drops the path, and is cleared here so that it does not stay
  // pending.
  if (context.errors.lastError() > 0) {
    context.errors.clearLastError();
    return;
  }
  const std::optional<int> profile = program::selectedProfileEntry(settings);
  if (path.empty() || !profile) return;
  // A reference into the string table: the question shows the old path through it, and the
  // assignment below replaces that path in place.
  std::string& stored = strings.field(*profile, item.profileField);
  if (!stored.empty() && !confirmReplace(tk, replacedName(item, strings), stored, path)) return;
  stored = path;
  // Reached only after consent or with an empty profile field, so a refusal leaves both copies
  // untouched.
  strings.field(item.alsoStored.entry, item.alsoStored.field) = path;
}

}  // namespace

std::string fitConfirmationLine(const std::string& line) {
  return line.size() > kLongestLine ? line.substr(0, kCutLine) + "..." : line;
}

void runPathsCommand(int item, ui::Toolkit& tk, program::SettingsTable& settings,
                     program::StringTable& strings, FileContext& context, TreeTable& table) {
  if (item == kRefreshTree) {
    // Without an earlier tree or drive choice there is no drive to refresh, so the current one is
    // taken.
    if (table.treeDrive.empty()) table.treeDrive = context.currentDrive;
    // The flag covers this one reading; left set, it would make later drive choices bypass a valid
    // cache too.
    table.force = true;
    getTree(tk, context, table, table.treeDrive);
    table.force = false;
    return;
  }
  for (const PathItem& pathItem : kPathItems) {
    if (pathItem.item == item) selectPath(pathItem, tk, settings, strings, context, table);
  }
}

}  // namespace files
