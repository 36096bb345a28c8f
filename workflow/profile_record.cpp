/*
 * Sets up a blank record and tests a field for a leading R.
 */
#include "profile_record.h"

namespace workflow {

void makeNewRecord(program::StringTable& strings, int entry) {
  for (int field = 1; field <= program::StringTable::kFields; ++field) strings.field(entry, field).clear();
  strings.field(entry, profile::kTitle) = kUntitled;
  strings.field(entry, profile::kOrder) = kEditorOrder;
}

// The empty test comes first because front() needs a character.
bool redirectsOutput(std::string_view field) { return !field.empty() && field.front() == 'R'; }

}  // namespace workflow
