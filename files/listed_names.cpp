#include "listed_names.h"

#include "sort_texts.h"
#include "platform/dos/dos_path.h"

namespace files {

namespace {

// The scan pads names with blanks, so a name beginning with blanks of its
// own would come back as another name.
bool isReachableName(const std::string& name, std::string_view padded) {
  return padded.starts_with(name) && platform::dos::isValidNameComponent(name) &&
         name.find('\\') == std::string::npos;
}

}  // namespace

std::string trimmedText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<std::string> listedNames(FileContext& context, const std::string& pattern, ScanKind kind) {
  const ScanResult scan = scanDirectory(context, pattern, kind, false);
  std::vector<std::string> names;
  for (const std::string& padded : scan.names) {
    std::string name = trimmedText(padded);
    if (isReachableName(name, padded)) names.push_back(std::move(name));
  }
  sortTexts(names, 0, static_cast<int>(names.size()) - 1);
  return names;
}

}  // namespace files
