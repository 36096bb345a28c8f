// The commands the command processor carries out itself: CD/CHDIR, TYPE,
// DIR, CLS, COPY, DEL/ERASE, REN/RENAME, MD/MKDIR, RD/RMDIR, ECHO and VER,
// with the messages DOS users know. Each gets its argument words as typed
// (DOS paths) and writes to the stage's output and error output.
//
// Sound where DOS was not: COPY refuses a target that is its source under
// another name (a link), and replaces its target whole, so a full disk
// leaves the old target; TYPE and COPY refuse to read a pipe or a device,
// which could wait forever.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "command_output.h"
#include "platform/dos/drives.h"

namespace platform::dos {

struct CommandContext {
  Drives& drives;
  CommandOutput& out;
  CommandOutput& err;
  // The text after the command's name as written, redirections taken out
  // (ECHO prints it with its blanks and quotes).
  std::string_view written = {};
};

using InternalCommand = int (*)(CommandContext& context, const std::vector<std::string>& arguments);

// The internal command a command word names (either case), or nullptr.
InternalCommand findInternalCommand(std::string_view name);

// Internal names need no blank before a backslash or a dot: "CD\WORK"
// and "CD.." are "CD" with "\WORK" or "..".
std::vector<std::string> separateInternalName(std::vector<std::string> words);

}  // namespace platform::dos
