/*
 * Plays back the command list held in the hand-off file. runHandOff reads and parses the file,
 * launcherCommands flattens the list into plain lines, and one CommandProcessor runs them in
 * order, so a drive changed by an early line is still current for the later ones. The status of a
 * line is ignored: a failed command does not stop those after it, and just an unreadable file
 * makes the run fail.
 */
#include "chain_launcher.h"

#include <array>

#include "platform/dos/file.h"
#include "platform/program_chain.h"

namespace launcher {

namespace {

constexpr int kDefaultRows = 25;  // where the pause line goes when line 8 gave no rows

struct ErrorText {
  platform::dos::DosError error;
  std::string_view text;
};
constexpr std::array kErrorTexts = {
    ErrorText{platform::dos::DosError::FileNotFound, "File not found"},
    ErrorText{platform::dos::DosError::PathNotFound, "Path not found"},
    ErrorText{platform::dos::DosError::PermissionDenied, "Permission denied"},
    ErrorText{platform::dos::DosError::DiskNotReady, "Disk not ready"},
    ErrorText{platform::dos::DosError::DeviceIo, "Device I/O error"},
};

}  // namespace

std::string dosErrorText(platform::dos::DosError error) {
  for (const ErrorText& entry : kErrorTexts)
    if (entry.error == error) return std::string(entry.text);
  // A code missing from the table still gives a message, with its number in place of words.
  return "Error " + std::to_string(platform::dos::number(error));
}

std::vector<std::string> launcherCommands(const workflow::CommandList& list) {
  std::vector<std::string> lines;
  for (const std::string* line : {&list.driveCommand, &list.directoryCommand})
    if (!line->empty()) lines.push_back(*line);
  // No command: the interactive command processor, lite mode's DOS prompt.
  if (list.command.empty()) lines.push_back("ECHO " + std::string(workflow::kDosPromptReturnHint));
  lines.push_back(list.command);
  // These come before TYPE, which therefore runs with the drive and directory they leave current.
  for (const std::string* line : {&list.driveBack, &list.directoryBack})
    if (!line->empty()) lines.push_back(*line);
  if (!list.fileToShow.empty()) lines.push_back("TYPE " + list.fileToShow);
  return lines;
}

bool runHandOff(platform::dos::Drives& drives, platform::dos::CommandProcessor& commands,
                const LauncherScreen& screen) {
  auto text = platform::dos::readWholeFile(drives, workflow::kHandOffFileName);
  if (!text) {
    screen.out << "korvchan: cannot read " << workflow::kHandOffFileName << ": " << dosErrorText(text.error())
               << ".\nStart korvidan again to go on.\n";
    return false;
  }
  const workflow::HandOff handOff = workflow::parseHandOffFile(*text);
  // The rows are those the environment used; the terminal keeps its own
  // size, so only the pause line's row depends on them.
  if (screen.terminal) screen.out << "\x1b[0m\x1b[H\x1b[2J" << std::flush;
  for (const std::string& line : launcherCommands(handOff.commands)) {
    // Commands write straight to the descriptor, so text still buffered in the stream would come
    // out after theirs.
    screen.out << std::flush;
    commands.run(line);
  }
  if (handOff.pauseFlag == -1) {
    screen.out << std::flush;
    // Zero or negative rows count as unknown: 0 gives row 25, 43 stays 43.
    platform::showPauseLine(handOff.screenRows > 0 ? handOff.screenRows : kDefaultRows, kPauseLine);
  }
  return true;
}

}  // namespace launcher
