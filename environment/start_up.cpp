#include "start_up.h"

#include "about_box.h"
#include "config_file.h"
#include "comm_menu.h"
#include "configuration.h"
#include "emergency_exit.h"
#include "files/file_lookup.h"
#include "files/tree_reader.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/start_up.h"
#include "program/menu_sets.h"
#include "program/work_colours.h"
#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace environment {

namespace {

constexpr int kDelaySteps = 2000;
constexpr double kFastestLoop = 0.05;  // what a clock that did not move is taken for

void setUpScreen(Environment& env, const StartupSwitches& switches) {
  ui::Toolkit& tk = env.tk;
  const int adapter = ui::VideoAdapter(tk);
  tk.colour = adapter > 1 && !switches.monochrome;
  tk.lcd = switches.lcd;
  env.startup.screenRows = chooseScreenRows(switches, adapter);
  tk.setScreenRows(25);
  tk.setScreenRows(env.startup.screenRows);
  tk.console.clearWindow();
}

void setUpMouse(Environment& env, const StartupSwitches& switches) {
  env.tk.mouseFlag = switches.ignoreMouse ? 0 : 1;
  ui::MouseInit(env.tk);
}

// Needs tk.colour and tk.lcd from setUpScreen. The work colours set here are provisional:
// ApplyWorkColours runs later, once the settings have been read.
void setUpColours(Environment& env) {
  ui::Toolkit& tk = env.tk;
  tk.colours = ui::namedColours(tk.colour, tk.lcd);
  tk.workForeground = tk.colours.white;
  tk.workBackground = tk.colours.black;
}

// The home directory and drive count are stored twice, in the start-up values and in the file
// context, and the two copies must agree.
void findHomeAndDrives(Environment& env) {
  env.startup.homeDirectory = platform::dos::homeDirectory(env.drives);
  env.startup.driveCount = platform::dos::countDrives(env.drives, env.errors);
  env.files.homeDirectory = env.startup.homeDirectory;
  env.files.driveCount = env.startup.driveCount;
  env.files.currentDrive = std::string(1, env.drives.defaultDrive()) + ":";
  env.startup.configurationPath = env.startup.homeDirectory + "\\" + std::string(kConfigFileName);
  // The error handler learns the path before the configuration file is first read.
  env.errors.setConfigurationPath(env.startup.configurationPath);
}

void loadTree(Environment& env) {
  ui::Toolkit& tk = env.tk;
  env.startup.freshStart = files::loadTreeAtStartUp(tk, env.files, env.tree);
  // Without colour, white on black is set again here, whatever work colours the tree load left
  // behind.
  if (!tk.colour) {
    tk.workForeground = tk.colours.white;
    tk.workBackground = tk.colours.black;
  }
  tk.console.setColours(tk.workForeground, tk.workBackground);
  tk.console.fullWindow();
  tk.console.clearWindow();
}

// Lines of KORVIDAN.MAP that were not understood, one key wait each, so a
// mistyped drive or port does not go unnoticed.
void reportDriveMapProblems(Environment& env) {
  const std::string message = platform::dos::driveMapProblemMessage(env.drives.badMapLines());
  if (!message.empty()) ui::keyWait(env.tk, message, ui::StatusMode::ErrorAlways);
}

}  // namespace

// The result is steps divided by elapsed seconds: if the clock moved by one tick, 2000 steps in
// 1/18.2 s give 36400.
double measureDelayRate(platform::Pc& pc) {
  const double start = pc.ticks() / platform::Pc::kTicksPerSecond;
  // volatile keeps the compiler from removing a loop whose only purpose is to take time.
  volatile double step = 1;
  while (step < kDelaySteps) step = step + 1;
  const double elapsed = pc.ticks() / platform::Pc::kTicksPerSecond - start;
  return kDelaySteps / (elapsed > 0 ? elapsed : kFastestLoop);
}

void startUp(Environment& env, const StartupSwitches& switches) {
  ui::Toolkit& tk = env.tk;
  env.startup.switches = switches;
  env.startup.liteMode = switches.liteMode;
  env.tree.capacity = switches.treeCapacity;
  env.tree.pageSize = switches.treePageSize;
  env.tree.unsorted = switches.unsortedTree;
  installErrorHandling(env);

  setUpScreen(env, switches);
  setUpMouse(env, switches);
  setUpColours(env);
  env.startup.delayRate = measureDelayRate(env.pc);

  env.settings[setting::kStatusLineShown] = 1;
  tk.workCursor.row = 2;
  tk.workCursor.col = 1;

  findHomeAndDrives(env);
  loadTree(env);

  readConfigurationAtStartUp(env);
  env.workflow->loadProfileFile();
  openPortAtStartUp(env);

  env.status({}, ui::StatusMode::Blank);
  program::SelectMainSet(tk, env.menus, env.settings, env.strings);
  env.status({}, ui::StatusMode::Summary);
  program::ApplyWorkColours(tk, env.settings);
  reportDriveMapProblems(env);

  if (env.startup.freshStart && !switches.noAboutBox) aboutBoxUntilKey(tk);
  tk.workCursor.row = env.settings[setting::kMenuBarUnlocked] == 1 ? 1 : 2;
  if (!env.startup.freshStart) env.workflow->readHandOff();

  env.terminalState.cursorVisible = true;
  env.terminalState.foreground = tk.workForeground;
  env.terminalState.background = tk.workBackground;
  env.startup.whatsNew = files::lookUpFile(env.files, files::ScanKind::Files, "\\korvidan.new");
}

}  // namespace environment
