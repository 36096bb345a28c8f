// Editing one record: the fields one at a time with GETFIELD under the
// hot-key line, the keys that move between them and act on the record,
// the extension box of a profile, and finishing the record once it has
// passed its checks.
#pragma once

#include "menu_editor_state.h"

namespace workflow {

// How editing ended: Esc or Enter after the last field, PgUp, PgDn; in
// every case after the record passed its checks and was finished.
enum class RecordExit { Done, Previous, Next };

RecordExit editRecord(MenuEditor& editor);

// A new profile may become the current assembler; the selected profile's
// SOURCE FILE PATH, when it has one, becomes the source directory.
void finishRecord(MenuEditor& editor);

// The profile's object, list and output extensions and its redirection
// flag (field 11), in a box over the record.
void editExtensions(MenuEditor& editor);

}  // namespace workflow
