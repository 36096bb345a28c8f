/*
 * Works out the object, list and output file names from the first source name and the extensions
 * field, writes them to the string table, then enables or disables two Edit menu items by whether
 * a file is there. The names are stored whichever menu set is loaded; the item flags follow only
 * for the main set or set 0.
 */
#include "files/derived_names.h"

#include "files/directory_scan.h"
#include "listed_names.h"
#include "files/next_word.h"
#include "platform/dos/dos_path.h"

namespace files {

namespace {

constexpr int kExtensionsField = 11;
constexpr int kDirectoryField = 1, kNamesField = 2;
constexpr int kListField = 2, kObjectField = 2, kOutputField = 3;
constexpr std::size_t kExtensionWidth = 4;
// Each extension takes four characters with its dot: in " .OBJ.LST.HEX" offset 1 gives ".OBJ", 5
// gives ".LST" and 9 gives ".HEX".
constexpr std::size_t kObjectAt = 1, kListAt = 5, kOutputAt = 9;  // 0-based characters 2, 6, 10

std::string_view extensionAt(std::string_view extensions, std::size_t at) {
  // substr throws when it starts past the end, so a field too short for this extension yields an
  // empty one instead.
  if (at >= extensions.size()) return {};
  return extensions.substr(at, kExtensionWidth);
}

// A blank extension that keeps its dot turns "MAIN." into "MAIN"; a name with nothing before its
// dot, such as ".OBJ", becomes empty.
std::string derivedName(const std::string& stem, std::string_view extension) {
  std::string name = trimmedText(stem + std::string(extension));
  if (name.ends_with('.')) name.pop_back();
  if (name.starts_with('.')) name.clear();
  return name;
}

// Edit item `item` is enabled while `name` is a file of the source directory.
void followFile(ui::MenuArrays& menus, int item, FileContext& context, const std::string& directory,
                const std::string& name) {
  // A wildcard could match some other file, so such a name counts as absent; so does one on a
  // drive that cannot be entered, because the scan then counts 0.
  const bool exists = !name.empty() && !platform::dos::hasWildcards(name) &&
                      scanDirectory(context, directory + name, ScanKind::Files, true).count > 0;
  menus.itemEnabled[program::menu::kEdit][item] = exists ? 1 : 0;
}

}  // namespace

DerivedNames deriveNames(std::string_view sourceNames, std::string_view extensions) {
  WordSplitter words;
  const std::string first = sourceNames.empty() ? std::string() : words.next(sourceNames, " ");
  const std::size_t dot = first.find('.');
  // "MAIN.ASM" gives the stem "MAIN" and so "MAIN.OBJ"; "MAIN" has no dot, its stem is empty, and
  // derivedName drops the ".OBJ" that is left.
  const std::string stem = dot == std::string::npos ? std::string() : first.substr(0, dot);
  return {derivedName(stem, extensionAt(extensions, kObjectAt)),
          derivedName(stem, extensionAt(extensions, kListAt)),
          derivedName(stem, extensionAt(extensions, kOutputAt))};
}

void updateDerivedNames(program::StringTable& strings, ui::MenuArrays& menus, FileContext& context) {
  const DerivedNames names = deriveNames(strings.field(program::entry::kSource, kNamesField),
                                         strings.field(program::entry::kWorkingCopy, kExtensionsField));
  strings.field(program::entry::kObject, kObjectField) = names.object;
  strings.field(program::entry::kList, kListField) = names.list;
  strings.field(program::entry::kObject, kOutputField) = names.output;
  // Menu 2 of another set is not the Edit menu: its flags are left alone,
  // and the main set's are worked out when it is loaded again.
  if (menus.menuSet != ui::kMainSet && menus.menuSet != 0) return;
  const std::string& directory = strings.field(program::entry::kSource, kDirectoryField);
  followFile(menus, kListFileItem, context, directory, names.list);
  followFile(menus, kOutputFileItem, context, directory, names.object);
}

}  // namespace files
