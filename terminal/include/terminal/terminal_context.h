// What the terminal's operations reach: the program-wide tables and objects
// they read and change, as references the environment fills once. Nothing
// here is owned; everything lives for the whole run.
//
// The file services sit below this layer and are called directly (the
// upload's file selector works in the environment's file context); only
// the calls that go up to the layers that link this one leave through an
// interface (CallsUp, shared with the workflow above).
#pragma once

#include <string>
#include <string_view>

#include "files/file_context.h"
#include "platform/dos/drives.h"
#include "platform/dos/error_handler.h"
#include "platform/key.h"
#include "platform/serial/serial_port.h"
#include "program/table_numbers.h"
#include "program/tables.h"
#include "terminal/status_line.h"
#include "terminal/terminal_state.h"
#include "ui/menu_arrays.h"
#include "ui/toolkit.h"

namespace terminal {

// An option setting is on when it holds 1.
inline bool isOn(const program::SettingsTable& settings, int number) { return settings[number] == 1; }

// The calls that go up: operations of the layers that link the terminal
// and the workflow, which those cannot name. The environment's WorkflowLink
// answers them for the whole run; tests answer with their own. A context
// without one (nullptr) leaves them out.
class CallsUp {
 public:
  // The workflow's: builds the working copy of the profile in CPU/MCU slot
  // `slot`, which also brings the derived file names (entries 38 and 40)
  // up to date.
  virtual void buildWorkingCopy(int slot) = 0;
  // The environment's: KORVIDAN.CNF, then the selected profile's file.
  virtual void saveConfiguration() = 0;

 protected:
  ~CallsUp() = default;
};

struct TerminalContext {
  ui::Toolkit& tk;
  program::SettingsTable& settings;
  program::StringTable& strings;
  ui::MenuArrays& menus;
  TerminalState& state;
  platform::serial::SerialPort& port;
  platform::dos::Drives& drives;
  platform::dos::ErrorHandler& errors;
  files::FileContext& files;  // the file selector's drives, home and current drive
  CallsUp* up = nullptr;

  // Sets a check mark of the main menu set (File item 7, Terminal item 7)
  // when that set is loaded; the settings keep the state in any case.
  void setMainItemState(int menu, int item, int itemState) const;

  StatusContext status() const { return {tk, settings, strings, state}; }
  std::string showStatus(std::string_view message, ui::StatusMode mode) const {
    return statusLine(status(), message, mode);
  }
  // Shows a message that must be read and keeps the once-a-second summary
  // off the row for `seconds` (0: until the next refresh).
  void showHeldStatus(std::string_view message, ui::StatusMode mode, double seconds) const;
};

// The next key from the keyboard buffer, without waiting (none when none):
// the terminal polls between received characters and must not sleep there.
platform::Key keyNow(ui::Toolkit& tk);

// Reports a failed operation on a file the user named (capture, upload)
// through the program-wide error handler. The handler's table ends the
// program on some numbers (file not found stands for the configuration
// file there; permission denied and a directory in the way are not in it):
// those are recorded as the last error and told on the status line, so a
// read-only capture file cannot end the session.
void reportFileError(TerminalContext& context, platform::dos::DosError error, std::string_view path);

// The port as the user names it ("COM1"), from the COMM entry.
std::string portNameOf(const TerminalContext& context);

// The drive a DOS path lies on ("C:"), for the error messages; the default
// drive when the path names none.
std::string driveOf(const platform::dos::Drives& drives, std::string_view dosPath);

}  // namespace terminal
