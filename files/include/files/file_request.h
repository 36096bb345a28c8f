// Where each caller's file selector starts and what it lists.
//
//   purpose      label             start directory            filter
//   Upload       " Upload File "   entry 42 field 1           entry 42 field 3
//   Program      "   Program    "  root of the current drive  "*.*"
//   Editor       "Select Editor "  root of the current drive  "*.*"
//   Parameter    "  Parameter   "  root of the current drive  "*" + the parameter extension
//
// Entry 42 gets its defaults first: the current drive's root as its
// directory when it has none, "*.*" as its filter when it is blank. A
// browse override (set by a command template's file designator for one
// call) replaces the start directory of any purpose.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "files/file_context.h"
#include "files/file_selector.h"
#include "program/tables.h"
#include "ui/toolkit.h"

namespace files {

enum class SelectorPurpose { Upload, Program, Editor, Parameter };

struct BrowseOverride {
  std::string directory;           // a start directory ending with a backslash; none when empty
  std::string parameterExtension;  // ".ASM": the files a Parameter selector lists
};

struct PurposeRule {
  SelectorPurpose purpose;
  std::string_view label;
  bool fromDriveRoot;  // starts at the current drive's root, not at entry 42's directory
};

inline constexpr std::array<PurposeRule, 4> kPurposeRules = {{
    {SelectorPurpose::Upload, " Upload File ", false},
    {SelectorPurpose::Program, "   Program    ", true},
    {SelectorPurpose::Editor, "Select Editor ", true},
    {SelectorPurpose::Parameter, "  Parameter   ", true},
}};
constexpr bool purposeRulesInOrder() {
  for (std::size_t k = 0; k < kPurposeRules.size(); ++k) {
    if (static_cast<std::size_t>(kPurposeRules[k].purpose) != k) return false;
  }
  return true;
}
static_assert(purposeRulesInOrder(), "the rules are indexed by purpose");

// The request for `purpose`; sets entry 42's defaults as it goes.
FileRequest fileRequest(SelectorPurpose purpose, bool showLabel, program::StringTable& strings,
                        const FileContext& context, const BrowseOverride& override = {});

// The file selector as its callers use it: the chosen file's full DOS
// path, or empty after Escape.
std::string fileSelector(ui::Toolkit& tk, program::StringTable& strings, FileContext& context,
                         SelectorPurpose purpose, bool showLabel, const BrowseOverride& override = {});

}  // namespace files
