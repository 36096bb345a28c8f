/*
 * Turns a selector's purpose into the directory, filter and label that the file browser starts
 * with. Missing upload settings are filled in within the string table itself, so the defaults
 * remain there after the call.
 */
#include "files/file_request.h"

#include "listed_names.h"
#include "program/table_numbers.h"

namespace files {

namespace {

constexpr int kDirectoryField = 1, kFilterField = 3;
constexpr std::string_view kAllFiles = "*.*";

std::string filterFor(SelectorPurpose purpose, const std::string& uploadFilter,
                      const BrowseOverride& override) {
  switch (purpose) {
    case SelectorPurpose::Upload:
      return uploadFilter;
    case SelectorPurpose::Parameter:
      // An extension of ".HEX" gives "*.HEX"; a blank one leaves "*".
      return "*" + trimmedText(override.parameterExtension);
    case SelectorPurpose::Program:
    case SelectorPurpose::Editor:
      break;
  }
  return std::string(kAllFiles);
}

// Directory texts end with a backslash; one typed without it still names the directory.
std::string asDirectory(std::string text) {
  if (!text.empty() && !text.ends_with('\\')) text += '\\';
  return text;
}

}  // namespace

FileRequest fileRequest(SelectorPurpose purpose, bool showLabel, program::StringTable& strings,
                        const FileContext& context, const BrowseOverride& override) {
  const std::string driveRoot = context.currentDrive + "\\";
  std::string& directory = strings.field(program::entry::kUpload, kDirectoryField);
  // Both are references into the table, so the two defaults below are written back to it, whatever
  // the purpose.
  std::string& filter = strings.field(program::entry::kUpload, kFilterField);
  if (directory.empty()) directory = driveRoot;
  if (trimmedText(filter).empty()) filter = kAllFiles;

  // The purpose's number is the index, so the rules must stand in the order of the enumerators.
  const PurposeRule& rule = kPurposeRules[static_cast<std::size_t>(purpose)];
  FileRequest request;
  // The browser appends filters and names straight to this text, so it must end with a backslash.
  // An override directory replaces the rule's choice.
  request.directory = asDirectory(rule.fromDriveRoot ? driveRoot : directory);
  if (!override.directory.empty()) request.directory = asDirectory(override.directory);
  request.filter = filterFor(purpose, trimmedText(filter), override);
  if (showLabel) request.label = rule.label;
  return request;
}

std::string fileSelector(ui::Toolkit& tk, program::StringTable& strings, FileContext& context,
                         SelectorPurpose purpose, bool showLabel, const BrowseOverride& override) {
  return browseForFile(tk, context, fileRequest(purpose, showLabel, strings, context, override));
}

}  // namespace files
