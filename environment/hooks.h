// The environment's calls into the development workflow, which lives
// beside it: the workflow's context holds objects of the environment, so
// the program builds the environment first and then its WorkflowLink,
// which fills every hook once (tests put their own in). Each hook stands
// for one operation of the workflow: the profile files, the hand-off file
// of the chain launcher, the source commands, the editor, the utilities
// and the CPU/MCU menu.
#pragma once

#include <functional>
#include <string>

#include "program/menu_commands.h"

namespace environment {

struct Environment;

struct EnvironmentHooks {
  // Start-up, after the configuration file: the selected profile's own file
  // replaces what it holds of the tables and the COMM entry.
  std::function<void(Environment&)> loadProfileFile;
  // Save Configuration, after KORVIDAN.CNF: the selected profile's file.
  std::function<void(Environment&)> saveProfileFile;
  // A resumed start: the hand-off file read back and its state restored.
  std::function<void(Environment&)> readHandOff;

  // New source, select sources, assemble, DOS prompt.
  std::function<void(Environment&, program::Command command)> sourceCommand;
  // Edit items 1 to 6: the editor with the file of that item, or a new editor.
  std::function<void(Environment&, int item)> editorCommand;
  // The editor with one file (a DOS path), as Edit's items run it.
  std::function<void(Environment&, const std::string& dosPath)> editFile;
  // Utilities item 1 (the utility-menu editor) and items 3 to 20 (a utility).
  std::function<void(Environment&, int item)> utilitiesCommand;
  // The CPU/MCU menu: item 1 the profile editor, items 3 to 20 a profile.
  std::function<void(Environment&, int item)> cpuMcuCommand;
  // Runs on the emergency exit once the port and the capture file are
  // closed, before the screen is cleared (tests stop there by throwing).
  std::function<void()> beforeEmergencyExit;
};

}  // namespace environment
