// The environment: every program-wide table and object of korvidan in one
// place, built once by main (or by a test) and handed by reference to the
// start-up, the main loop and every command.
//
// Ownership. The environment owns the toolkit, the two tables, the menu
// arrays, the terminal state, the start-up values, the DOS drives and the
// error handler, the file context and the directory-tree table. The PC and
// the serial port are the caller's: the terminal backend or the headless
// PC, the device port or the fake one. Members refer to each other, so an
// environment is never copied or moved.
#pragma once

#include <string>
#include <vector>

#include "command_line.h"
#include "files/file_context.h"
#include "files/tree_table.h"
#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"
#include "platform/pc.h"
#include "platform/serial/serial_port.h"
#include "program/table_numbers.h"
#include "program/tables.h"
#include "terminal/terminal_context.h"
#include "terminal/terminal_state.h"
#include "ui/menu_arrays.h"
#include "ui/toolkit.h"
#include "workflow_commands.h"

namespace environment {

// The table numbers, as the environment's code names them.
namespace setting = program::setting;
namespace entry = program::entry;
namespace menu = program::menu;

// What the start-up learns and every command may read.
struct StartupValues {
  StartupSwitches switches;
  int screenRows = 25;
  std::string homeDirectory;      // "C:" or "C:\WORK": no trailing backslash
  std::string configurationPath;  // home directory + "\KORVIDAN.CNF"
  // The start-up found KORVIDAN.CNF empty or cut short: File > Exit leaves
  // that file (and the selected profile's) as they are, so zeros never
  // replace what the user had, until the configuration is saved on purpose.
  bool keepConfigurationAtExit = false;
  int driveCount = 3;
  double delayRate = 0;           // busy-loop steps per second (the pacing sleeps real time)
  bool freshStart = true;
  bool whatsNew = false;          // home directory + "\korvidan.new" exists
  bool liteMode = false;          // /LM; the tool runs may change it
};

struct Environment {
  // `startDirectory` (a host directory) becomes C:, the home directory;
  // `driveMap` is its KORVIDAN.MAP as read (main reads it once, for the
  // ports as well), else the map is read here.
  Environment(platform::Pc& thePc, platform::serial::SerialPort& thePort, const std::string& startDirectory);
  Environment(platform::Pc& thePc, platform::serial::SerialPort& thePort, const std::string& startDirectory,
              platform::dos::DriveMapReading driveMap);
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  platform::Pc& pc;
  platform::serial::SerialPort& port;
  ui::Toolkit tk;
  program::SettingsTable settings;
  program::StringTable strings;
  ui::MenuArrays menus;
  terminal::TerminalState terminalState;
  StartupValues startup;
  platform::dos::Drives drives;
  platform::dos::ErrorHandler errors;
  files::FileContext files;
  files::TreeTable tree;
  // The parameters the port was last opened with; a COMM text that is not
  // understood keeps the value it had.
  platform::serial::LineSettings line;
  int lastChosenMenu = 1;  // the title the bar reopens on
  // Set by File > Exit when what it saves could not all be written: the
  // user saw why on the screen, and korvidan ends with a failure status
  // and says so on the shell.
  std::string exitProblem;
  // The workflow's commands, answered by the WorkflowLink while it lives.
  WorkflowCommands* workflow = nullptr;
  // The terminal's view of the environment.
  terminal::TerminalContext terminal;

  terminal::StatusContext statusContext() { return {tk, settings, strings, terminalState}; }
  // The status line (message, mode).
  void status(std::string_view message, ui::StatusMode mode);
};

}  // namespace environment
