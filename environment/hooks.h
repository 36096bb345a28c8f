// The environment's calls into the subsystems that own the work of a
// command or of a start-up step, as hooks the program fills once.
//
// Each hook stands for one operation of another subsystem (the profile
// files, the hand-off file of the chain launcher, the tool runs, the path
// selector, the help viewer). An empty hook means that operation is not
// built into this program: the start-up then does the least that keeps it
// correct (no profile file, no hand-off read back), and a command says so
// on the status line instead of failing.
#pragma once

#include <functional>
#include <string>

#include "ui/menu_commands.h"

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
  std::function<void(Environment&, ui::Command command)> sourceCommand;
  // Edit items 1 to 6: the editor with the file of that item, or a new editor.
  std::function<void(Environment&, int item)> editorCommand;
  // The editor with one file (a DOS path), as Edit's items run it.
  std::function<void(Environment&, const std::string& dosPath)> editFile;
  // Utilities item 1 (the utility-menu editor) and items 3 to 20 (a utility).
  std::function<void(Environment&, int item)> utilitiesCommand;
  // The CPU/MCU menu: item 1 the profile editor, items 3 to 20 a profile.
  std::function<void(Environment&, int item)> cpuMcuCommand;
  // The path selector: a directory ending with a backslash, empty after Esc.
  std::function<std::string(Environment&)> pathSelector;
  // Help > Help Index...
  std::function<void(Environment&)> showHelp;

  // Runs on the emergency exit once the port and the capture file are
  // closed, before the screen is cleared (tests stop there by throwing).
  std::function<void()> beforeEmergencyExit;
};

}  // namespace environment
