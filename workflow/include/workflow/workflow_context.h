// What the workflow's operations reach: the program-wide tables and objects
// of the environment, as references it fills once, and the few flags that
// live from the start of one tool run to its end. Nothing here is owned.
//
// Saving the configuration is the environment's, above this layer: it goes
// through the terminal's CallsUp, which the workflow shares.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_context.h"
#include "files/tree_table.h"
#include "platform/dos/command_processor.h"
#include "platform/program_chain.h"
#include "platform/serial/serial_port.h"
#include "program/table_numbers.h"
#include "program/tables.h"
#include "terminal/terminal_context.h"
#include "ui/menu_arrays.h"
#include "ui/toolkit.h"

namespace workflow {

// The flags of one run; every run starts the pause flag at 0 (and ends by
// setting lite mode again from the command line).
struct RunState {
  int pauseFlag = 0;                      // -1: a key press after the commands
  std::string browseOverride;             // where a picked parameter file is looked for
  std::string parameterExtension = ".*";  // the files a picked parameter is chosen among
};

// What start-up learned and the runs keep.
struct StartValues {
  std::vector<std::string> arguments;  // korvidan's command-line arguments, passed on to korvchan
  // On when the command line, in upper case, holds "LM".
  bool liteModeFromCommandLine() const;
};

// What a run does on the host itself: the pause on the terminal while it is
// lent to the tools (so their output stays in view), and giving the
// process over to the launcher. Real by default; tests put their own here.
struct HostActions {
  std::function<void(int row, std::string_view text)> pause = platform::showPauseLine;
  // Returns only on failure, with the reason.
  std::function<std::string(const std::string& program, const std::vector<std::string>& arguments)>
      replaceProcess = platform::replaceProcess;
};

struct WorkflowContext {
  terminal::TerminalContext&
      terminal;               // toolkit, tables, menu arrays, terminal state, serial port, drives, errors
  files::FileContext& files;  // home directory, drive count, current drive
  files::TreeTable& tree;
  platform::dos::CommandProcessor& commands;
  RunState& run;
  bool& liteMode;                        // the program's lite mode: /LM, changed for one run by %LM and %NM
  platform::serial::LineSettings& line;  // the settings the port was last opened with
  const StartValues& start;
  HostActions host{};

  ui::Toolkit& tk() const { return terminal.tk; }
  program::SettingsTable& settings() const { return terminal.settings; }
  program::StringTable& strings() const { return terminal.strings; }
  ui::MenuArrays& menus() const { return terminal.menus; }
  const std::string& home() const { return files.homeDirectory; }
  // KORVIDAN.CNF, then the selected profile's file (nothing without CallsUp).
  void saveConfiguration() const {
    if (terminal.up) terminal.up->saveConfiguration();
  }
  int selectedProfile() const {
    return settings()[program::setting::kSelectedProfile] - program::entry::kFirstProfile + 1;
  }
};

// Closes the serial port and opens it again with the COMM entry's settings.
void reopenSerialPort(WorkflowContext& context);

// Update derived names (files/derived_names.h) on these tables.
void updateDerivedNames(WorkflowContext& context);

// Lite mode again from the command line, after a run.
void resetLiteMode(WorkflowContext& context);

}  // namespace workflow
