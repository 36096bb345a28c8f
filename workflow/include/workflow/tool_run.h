// Running a list of commands for the user: a utility of the Utilities
// menu, and the normal-mode run that Assemble, the editor and the DOS
// prompt share. (Lite mode hands the same list to korvchan, hand_off.h.)
//
// A normal-mode run clears the screen and lends the terminal to the tools
// for the whole list (the command processor's hold), so their output stays
// in view through the pause prompt; the screen comes back from video
// memory when the run is over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workflow/hand_off_file.h"
#include "workflow/workflow_context.h"

namespace workflow {

inline constexpr std::size_t kLongestCommand = 127;  // the command processor takes no more
inline constexpr std::string_view kCommandTooLong =
    "Command line too long.  Press any key to return to terminal.";
inline constexpr std::string_view kReturnPrompt = "Press any key to return to terminal.";

// "CD\WORK" for the home directory C:\WORK, "CD\" for a drive's root.
std::string directoryBackHome(std::string_view home);

// The drive and directory commands that make `directory` (D:\WORK\) current,
// seen from `currentDrive`: "D:" (empty when it is current) and "CD\WORK".
struct DirectoryCommands {
  std::string drive;
  std::string directory;
};
DirectoryCommands commandsFor(std::string_view directory, std::string_view currentDrive);

// Utility entry k's command list (steps that tidy and store its fields, and
// expand its parameters); nothing when it has no program, when a parameter
// is illegal or when the command is too long (the user has been told).
std::optional<CommandList> utilityCommands(WorkflowContext& context, int k);

// Utilities menu items 3 to 20.
void runUtility(WorkflowContext& context, int item);

// The prompt as the status line shows a message: centred in its 80 columns.
std::string centredPrompt(std::string_view prompt);

// The lines run on the lent terminal, in order, empty ones skipped; then
// `afterCommands` (still on the lent terminal), then `pausePrompt` centred
// on the last row when the pause flag is -1. Answers each line's exit
// status (0 for a skipped line). `afterCommands` may set the pause flag.
std::vector<int> runOnLentTerminal(WorkflowContext& context, const std::vector<std::string>& lines,
                                   const std::function<void()>& afterCommands = {},
                                   std::string_view pausePrompt = kReturnPrompt);

// Commands 1 to 5 of the list and the pause on the lent terminal; then
// the mouse, the work colours and the port as they were.
void runNormalMode(WorkflowContext& context, const CommandList& list);

}  // namespace workflow
