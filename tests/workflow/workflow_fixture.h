// A workflow context over a headless PC, a fake serial port and temporary
// drives: C: (the home directory, its root) and D:. The error handler's
// messages, the pauses and the process replacements are recorded instead
// of shown or carried out.
#pragma once

#include <string>
#include <vector>

#include "files/file_context.h"
#include "files/tree_table.h"
#include "platform/dos/command_processor.h"
#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"
#include "platform/headless_pc.h"
#include "platform/serial/fake_serial_port.h"
#include "program/table_numbers.h"
#include "terminal/status_line.h"
#include "terminal/terminal_context.h"
#include "terminal/terminal_state.h"
#include "tests/dos/temp_tree.h"
#include "ui/menu_arrays.h"
#include "ui/toolkit.h"
#include "workflow/workflow_context.h"

namespace workflow::testing {

// One recorded call of the replaceProcess hook, held as own copies so that a test can inspect it
// after the caller's strings are gone.
struct ProcessReplacement {
  std::string program;
  std::vector<std::string> arguments;
};

class WorkflowFixture {
 protected:
  WorkflowFixture()
      : drives(driveMap(), c.path()),
        errors(pc),
        term{tk, settings, strings, menus, state, port, drives, errors, files},
        files{drives, errors, "C:", 4, "C:"},
        commands(drives, &pc),
        context{term, files, tree, commands, run, liteMode, line, start, {}} {
    errors.setMessageHook([this](std::string_view m) { messages.emplace_back(m); });
    context.host.pause = [this](int row, std::string_view text) {
      pauses.push_back(std::to_string(row) + ":" + std::string(text));
    };
    context.host.replaceProcess = [this](const std::string& program,
                                         const std::vector<std::string>& arguments) {
      replacements.push_back({program, arguments});
      return std::string("test");
    };
    term.up = &callsUp;
    for (int s : {7, 41, 42, 43, 44, 45, 46}) settings[s] = -1;
    settings[program::setting::kStatusLineShown] = 1;
    settings[program::setting::kSelectedProfile] = 19;
    settings[program::setting::kProfileSlotBase + 1] = 2;
    for (int s = 68; s <= 84; ++s) settings[s] = -2;
    state.window = {2, 24};
    strings.field(program::entry::kComm, 1) = "COM1:";
    strings.field(program::entry::kComm, 2) = "9600";
    strings.field(program::entry::kComm, 3) = "N";
    strings.field(program::entry::kComm, 4) = "8";
    strings.field(program::entry::kComm, 5) = "1";
    strings.field(program::entry::kComm, 6) = "NONE";
    port.open({});
    terminal::installStatusLine(term.status());
  }

  // Runs while the constructor's initializer list is still at work, so it may use c and d but none
  // of the later members. Slots are counted from 'A': C: is 2 and D: is 3.
  platform::dos::DriveMap driveMap() {
    platform::dos::DriveMap map;
    map.drives['C' - 'A'] = c.path();
    map.drives['D' - 'A'] = d.path();
    return map;
  }

  // A key typed in answer to the next wait.
  void answer(std::string_view keys) { pc.type(keys); }

  // Declared first so that the directories exist before drives takes their paths, and are removed
  // after everything that uses them.
  testing_support::TempTree c, d;
  platform::HeadlessPc pc{25};
  ui::Toolkit tk{pc};
  program::SettingsTable settings;
  program::StringTable strings;
  ui::MenuArrays menus;
  terminal::TerminalState state;
  platform::serial::FakeSerialPort port;
  platform::dos::Drives drives;
  platform::dos::ErrorHandler errors;
  terminal::TerminalContext term;
  files::FileContext files;
  files::TreeTable tree;
  platform::dos::CommandProcessor commands;
  RunState run;
  // The context refers to this variable, so a test sees here what a run has changed.
  bool liteMode = false;
  platform::serial::LineSettings line;
  StartValues start;
  WorkflowContext context;

  std::vector<std::string> messages;
  std::vector<std::string> pauses;
  std::vector<ProcessReplacement> replacements;
  int configurationSaves = 0;

 private:
  // Counts the saves; the working copy of an upload is left as it is.
  struct CountedCallsUp : terminal::CallsUp {
    explicit CountedCallsUp(int& saves) : saves(saves) {}
    void buildWorkingCopy(int) override {}
    void saveConfiguration() override { ++saves; }
    int& saves;
  } callsUp{configurationSaves};
};

}  // namespace workflow::testing
