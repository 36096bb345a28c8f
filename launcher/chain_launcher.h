// korvchan, the chain launcher: one pass between two runs of korvidan in
// lite mode. It reads the command list of KORVCHAN.DAT in the current
// directory (korvidan's home), runs its lines through the DOS command
// processor, TYPEs the file to show, shows the pause line when asked and
// then starts korvidan again with the arguments it was given.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/command_processor.h"
#include "platform/dos/drives.h"
#include "workflow/hand_off_file.h"

namespace launcher {

inline constexpr std::string_view kPauseLine =
    "                     Press any key to return to terminal.                      ";
static_assert(kPauseLine.size() == 79);

// The lines run, in order: lines 1 and 2 when not empty, line 3 always
// (empty: an interactive command processor, after an ECHO of how to come
// back from it), lines 4 and 5 when not empty, and "TYPE " + line 6 when
// line 6 is not empty.
std::vector<std::string> launcherCommands(const workflow::CommandList& list);

// The words of a failed step: "KORVCHAN.DAT: File not found".
std::string dosErrorText(platform::dos::DosError error);

struct LauncherScreen {
  std::ostream& out;
  bool terminal = false;  // clear the screen and colour the pause line
};

// Steps 1 to 4; false (after telling `screen.out` why) when KORVCHAN.DAT
// cannot be read, and then korvidan is not started again.
bool runHandOff(platform::dos::Drives& drives, platform::dos::CommandProcessor& commands,
                const LauncherScreen& screen);

}  // namespace launcher
