// Whether a template's program can be started: a command processor's own
// command, or a BAT, COM or EXE file found in the given directories or
// along the PATH. The profile editor asks before it keeps a record.
#pragma once

#include <string>
#include <string_view>

#include "files/file_context.h"

namespace workflow {

// A name without an extension that the DOS command processor carries out
// itself (CD, DIR, TYPE, ...).
bool isInternalCommand(std::string_view program);

// For a profile: the assembler path, the source file path and the
// assembler program; for a utility: the execute path, the initial path and
// RUN PROGRAM.EXTENSION. A non-empty directory without a trailing backslash
// gets one. With a first directory, only that directory counts; otherwise
// the second one, the current directory and the PATH.
bool checkProgram(files::FileContext& context, std::string firstDirectory, std::string secondDirectory,
                  std::string_view program);

}  // namespace workflow
