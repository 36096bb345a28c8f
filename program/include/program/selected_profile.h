// The profile the settings table has selected, as its string-table entry.
// The setting may hold anything a stored file gave it, so every reader
// goes through this one check before it uses the number as an entry.
#pragma once

#include <optional>

#include "program/table_numbers.h"
#include "program/tables.h"

namespace program {

// The entry (19..36) of the selected profile, or nothing when the setting
// names no profile.
inline std::optional<int> selectedProfileEntry(const SettingsTable& settings) {
  const int selected = settings[setting::kSelectedProfile];
  if (selected < entry::kFirstProfile || selected > entry::kLastProfile) return std::nullopt;
  return selected;
}

}  // namespace program
