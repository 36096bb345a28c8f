#include "workflow/profile_select.h"

#include <algorithm>
#include <string>

#include "profile_record.h"
#include "program/menu_tables.h"
#include "program/work_colours.h"
#include "terminal/capture.h"
#include "terminal/terminal_actions.h"
#include "ui/primitives.h"
#include "workflow/menu_editor.h"
#include "workflow/profile_file.h"
#include "workflow/working_copy.h"

namespace workflow {

namespace {

constexpr int kEditItem = 1;
// Profile n is item kFirstSlotItem + n - 1 of CPU/MCU.
constexpr int kFirstSlotItem = program::mainItem(program::Command::SelectProfile).item;

// The setting is written whatever menu is up; the menu cell is touched only while the main set is
// in place.
void setSlotState(WorkflowContext& context, int n, int state) {
  context.settings()[program::setting::kProfileSlotBase + n] = static_cast<std::int16_t>(state);
  if (context.menus().menuSet == ui::kMainSet)
    context.menus().itemState[program::menu::kCpuMcu][static_cast<std::size_t>(kFirstSlotItem + n - 1)] =
        state;
}

}  // namespace

// Clears the first slot found on and stops, so it relies on at most one being on. Choosing the
// current profile again turns it off and on. The setting takes the entry number, not n: profile 3
// is stored as 21.
void markSelected(WorkflowContext& context, int n) {
  for (int s = 1; s <= program::kProfileCount; ++s) {
    if (context.settings()[program::setting::kProfileSlotBase + s] == ui::kRadioOn) {
      setSlotState(context, s, ui::kRadioOff);
      break;
    }
  }
  setSlotState(context, n, ui::kRadioOn);
  context.settings()[program::setting::kSelectedProfile] = static_cast<std::int16_t>(profileEntry(n));
}

void selectProfile(WorkflowContext& context, int n) {
  ui::Toolkit& tk = context.tk();
  ui::SaveBottomLines(tk);
  context.terminal.showStatus("Reading Configuration for CPU # " + std::to_string(n),
                              ui::StatusMode::HintAlways);
  // Comes before markSelected, which overwrites the selected-profile setting.
  saveProfileFile(context, context.selectedProfile());
  markSelected(context, n);
  buildWorkingCopy(context, n);
  // A profile's own file, when it has one, brings its own source directory
  // back; the SOURCE FILE PATH counts only for a profile without one.
  const std::string& sourcePath = context.strings().field(profileEntry(n), profile::kSourcePath);
  if (!sourcePath.empty()) context.strings().field(program::entry::kSource, 1) = sourcePath;
  loadProfileFile(context, n);
  ui::RestoreSaved(tk);
}

void cpuMcuMenuAction(WorkflowContext& context, int item) {
  ui::Toolkit& tk = context.tk();
  if (item == kEditItem) {
    ui::SaveScreen(tk);
    terminal::endCapture(context.terminal);
    editCpuMcuMenu(context);
    ui::RestoreSaved(tk);
    program::ApplyWorkColours(tk, context.settings());
    return;
  }
  if (item < kFirstSlotItem || item >= kFirstSlotItem + program::kProfileCount) return;
  terminal::endCapture(context.terminal);
  selectProfile(context, item - kFirstSlotItem + 1);
  program::ApplyWorkColours(tk, context.settings());
  terminal::unlockMenuBar(context.terminal, context.settings()[program::setting::kMenuBarUnlocked]);
  terminal::displayStatusLine(context.terminal, context.settings()[program::setting::kStatusLineShown]);
  const terminal::TerminalWindow& window = context.terminal.state.window;
  tk.workCursor.row = std::clamp(tk.workCursor.row, window.top, window.bottom);
}

}  // namespace workflow
