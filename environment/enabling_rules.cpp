/*
 * Recomputes which items of the main set can be chosen or carry a check mark, from the string
 * table, the settings and the start-up values. It writes straight into the loaded menu arrays
 * through itemEnabled and itemState, and offerOption also turns off the stored setting of an
 * option it withholds. menuBarStep calls it on each main-bar turn, even when the bar stays closed,
 * so a repeated pass must be harmless.
 */
#include "enabling_rules.h"

#include <array>

#include "menu_bar_step.h"
#include "program/menu_tables.h"
#include "program/selected_profile.h"

namespace environment {

namespace {

using program::Command;

// The profile's option switches, in the order of its fields 5 to 8.
constexpr std::array<Command, 4> kProfileOptions = {Command::OutputListing, Command::CycleCount,
                                                    Command::CrossReference, Command::SymbolTable};
constexpr int kFirstOptionField = 5;
constexpr int kOutputModeField = 11;

// An option item is enabled with the check mark its setting holds, or
// disabled and unchecked with its setting turned off.
void offerOption(Environment& env, Command option, bool available) {
  const program::ItemPlace place = program::mainItem(option);
  const int settingNumber = program::stateSetting(program::kMainSetTable, place.menu, place.item);
  itemEnabled(env, option) = available ? 1 : 0;
  // The stored setting itself is cleared, so an option that becomes available again comes back
  // unchecked.
  if (!available) env.settings[settingNumber] = ui::kCheckOff;
  itemState(env, option) = env.settings[settingNumber] == ui::kCheckOn ? ui::kCheckOn : ui::kCheckOff;
}

// k runs from 1 to 4 and reads field 4 + k: k = 1 gives field 5, k = 4 gives field 8. With no
// profile selected the answer is false, which turns all four options off.
bool profileHasOption(const Environment& env, int k) {
  const std::optional<int> profile = program::selectedProfileEntry(env.settings);
  return profile && !env.strings.field(*profile, kFirstOptionField - 1 + k).empty();
}

}  // namespace

void applyEnablingRules(Environment& env) {
  const std::string& outputMode = env.strings.field(entry::kWorkingCopy, kOutputModeField);
  offerOption(env, Command::ListToScreen, !outputMode.empty() && outputMode[0] == 'R');

  itemEnabled(env, Command::WhatsNew) = env.startup.whatsNew ? 1 : 0;

  if (!env.strings.field(entry::kSource, 2).empty()) {
    itemEnabled(env, Command::EditSource) = 1;
  } else {
    for (Command c : {Command::EditSource, Command::EditList, Command::EditOutput}) itemEnabled(env, c) = 0;
  }

  if (!env.strings.field(entry::kCapture, 2).empty()) {
    const int offered = itemState(env, Command::Capture) == ui::kCheckOn ? 0 : 1;
    itemEnabled(env, Command::EditCapture) = offered;
    itemEnabled(env, Command::CapturePath) = offered;
  } else {
    itemEnabled(env, Command::EditCapture) = 0;
  }

  for (std::size_t k = 0; k < kProfileOptions.size(); ++k) {
    offerOption(env, kProfileOptions[k], profileHasOption(env, static_cast<int>(k) + 1));
  }
}

}  // namespace environment
