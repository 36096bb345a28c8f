#include "menu_bar_step.h"

#include "comm_menu.h"
#include "enabling_rules.h"
#include "program/menu_sets.h"
#include "program/menu_tables.h"
#include "ui/menu_bar.h"
#include "ui/primitives.h"

namespace environment {

namespace {

constexpr int kParityTitle = 4;
constexpr int kParityHotLetter = 2;  // "Parity": its "a" opens it
constexpr int kCommMainMenuTitle = 7;

void clearLeftPresses(ui::Toolkit& tk) {
  if (tk.mouseFlag == 1) ui::mouse::takePresses(tk, ui::mouse::kLeft);
}

bool barLocked(const Environment& env) { return env.settings[setting::kMenuBarUnlocked] != 1; }

}  // namespace

// The reference points into the loaded arrays, so assigning to it changes the menu. A menu or item
// number outside them throws std::out_of_range.
int& itemState(Environment& env, int menu, int item) {
  return env.menus.itemState.at(static_cast<std::size_t>(menu)).at(static_cast<std::size_t>(item));
}

int& itemEnabled(Environment& env, int menu, int item) {
  return env.menus.itemEnabled.at(static_cast<std::size_t>(menu)).at(static_cast<std::size_t>(item));
}

int& itemState(Environment& env, program::Command command) {
  const program::ItemPlace place = program::mainItem(command);
  return itemState(env, place.menu, place.item);
}

int& itemEnabled(Environment& env, program::Command command) {
  const program::ItemPlace place = program::mainItem(command);
  return itemEnabled(env, place.menu, place.item);
}

MenuChoice menuBarStep(Environment& env, Bar bar) {
  ui::Toolkit& tk = env.tk;
  env.menus.barHotPosition[kParityTitle] = bar == Bar::Comm ? kParityHotLetter : 1;
  if (bar == Bar::Main) {
    applyEnablingRules(env);
  } else {
    offerPortsAwayFromMouse(env);
  }
  MenuChoice choice;
  if (ui::MenuBarRequested(tk) == 0) return choice;

  const bool unlocked = !barLocked(env);
  if (unlocked) ui::SaveBarLine(tk);
  tk.console.showCursor(false);
  const ui::BarParameters& p = env.menus.bar;
  // The main bar flashes the chosen item before it closes.
  const ui::Choice chosen = ui::PULLDOWN(
      tk, tk.menuBarText, env.menus,
      {.barRow = p.row,
       .barCol = p.col,
       .menuAttr = p.menuAttr,
       .hotAttr = p.hotAttr,
       .highlightAttr = p.highlightAttr,
       .disabledAttr = p.disabledAttr,
       .mouseFlag = tk.mouseFlag,
       .startTitle = env.lastChosenMenu > 0 ? env.lastChosenMenu : 1,
       .shadow = ui::kShadow,
       .flashChoice = bar == Bar::Main});
  choice = {chosen.menu, chosen.item, chosen.escaped};
  env.lastChosenMenu = choice.menu > 0 ? choice.menu : 1;

  ui::MouseHide(tk, tk.mouseFlag);
  ui::RedrawMenuBar(tk);
  if (unlocked) ui::RestoreSaved(tk);
  if (barLocked(env) && choice.menu != menu::kTerminal && bar == Bar::Main) program::ShowDateTime(tk);
  clearLeftPresses(tk);
  if (choice.item == 0 && bar == Bar::Comm && (choice.menu != kCommMainMenuTitle || choice.escaped)) {
    program::SelectCommSet(tk, env.menus, env.settings, env.strings);
  }
  ui::MouseShow(tk, tk.mouseFlag);
  return choice;
}

}  // namespace environment
