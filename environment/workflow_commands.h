// The environment's commands that the development workflow carries out:
// the profile files, the hand-off file of the chain launcher, the source
// commands, the editor, the utilities and the CPU/MCU menu. The workflow's
// context holds objects of the environment, so the environment is built
// first and its WorkflowLink, which owns the workflow's session, answers
// these for as long as it lives; tests put in their own, so that no tool,
// editor or shell ever runs under them.
#pragma once

#include <string>

namespace environment {

class WorkflowCommands {
 public:
  // Start-up, after the configuration file: the selected profile's own file
  // replaces what it holds of the tables and the COMM entry.
  virtual void loadProfileFile() = 0;
  // Save Configuration, after KORVIDAN.CNF: the selected profile's file.
  // False when it could not be written (the user was told).
  virtual bool saveProfileFile() = 0;
  // A resumed start: the hand-off file read back and its state restored.
  virtual void readHandOff() = 0;

  virtual void createNewSource() = 0;
  virtual void assemble() = 0;
  virtual void dosPrompt() = 0;
  // Edit items 1 to 6: the editor with the file of that item, or a new editor.
  virtual void edit(int item) = 0;
  // The editor with one file (a DOS path), as Edit's items run it.
  virtual void editFile(const std::string& dosPath) = 0;
  virtual void editUtilities() = 0;
  // Utilities items 3 to 20, numbered as the utilities' own table is.
  virtual void runUtility(int item) = 0;
  // The CPU/MCU menu: item 1 the profile editor, items 3 to 20 a profile.
  virtual void cpuMcu(int item) = 0;
  // The emergency exit, once the port and the capture file are closed and
  // before the screen is cleared: the workflow has nothing left to do, a
  // test stops the program there.
  virtual void beforeEmergencyExit() {}

 protected:
  ~WorkflowCommands() = default;
};

}  // namespace environment
