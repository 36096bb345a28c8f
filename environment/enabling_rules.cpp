#include "environment/enabling_rules.h"

#include "environment/menu_bar_step.h"

namespace environment {

namespace {

constexpr int kOptsListToScreen = 6;
constexpr int kWhatsNewItem = 2;
constexpr int kEditSource = 2;
constexpr int kEditList = 3;
constexpr int kEditOutput = 4;
constexpr int kEditCapture = 5;
constexpr int kCaptureItem = 7;
constexpr int kCapturePathItem = 4;
constexpr int kProfileOptions = 4;   // Opts items 1..4: listing, cycles, cross reference, symbols
constexpr int kFirstOptionField = 5; // profile fields 5..8 hold their switches
constexpr int kFirstProfileEntry = 19;
constexpr int kLastProfileEntry = 36;
constexpr int kOutputModeField = 11;

// An option item is enabled with the check mark its setting holds, or
// disabled and unchecked with its setting turned off.
void offerOption(Environment& env, int item, int settingNumber, bool available) {
  itemEnabled(env, menu::kOpts, item) = available ? 1 : 0;
  if (!available) env.settings[settingNumber] = ui::kCheckOff;
  itemState(env, menu::kOpts, item) = env.settings[settingNumber] == ui::kCheckOn ? ui::kCheckOn : ui::kCheckOff;
}

bool profileHasOption(const Environment& env, int k) {
  const int profile = env.settings[setting::kSelectedProfile];
  if (profile < kFirstProfileEntry || profile > kLastProfileEntry) return false;
  return !env.strings.field(profile, kFirstOptionField - 1 + k).empty();
}

}  // namespace

void applyEnablingRules(Environment& env) {
  const std::string& outputMode = env.strings.field(entry::kWorkingCopy, kOutputModeField);
  offerOption(env, kOptsListToScreen, setting::kListToScreen, !outputMode.empty() && outputMode[0] == 'R');

  itemEnabled(env, menu::kHelp, kWhatsNewItem) = env.startup.whatsNew ? 1 : 0;

  if (!env.strings.field(entry::kSource, 2).empty()) {
    itemEnabled(env, menu::kEdit, kEditSource) = 1;
  } else {
    for (int item : {kEditSource, kEditList, kEditOutput}) itemEnabled(env, menu::kEdit, item) = 0;
  }

  if (!env.strings.field(entry::kCapture, 2).empty()) {
    const int offered = itemState(env, menu::kFile, kCaptureItem) == ui::kCheckOn ? 0 : 1;
    itemEnabled(env, menu::kEdit, kEditCapture) = offered;
    itemEnabled(env, menu::kPaths, kCapturePathItem) = offered;
  } else {
    itemEnabled(env, menu::kEdit, kEditCapture) = 0;
  }

  for (int k = 1; k <= kProfileOptions; ++k) {
    offerOption(env, k, setting::kOptsToggles - 1 + k, profileHasOption(env, k));
  }
}

}  // namespace environment
