// Opts > Screen Attributes...: the colour bar replaces the main bar until
// the user chooses Main-Menu; each colour chosen is applied to the terminal
// window at once. Escape only closes a list, it never leaves the bar.
#include <string>

#include "commands.h"
#include "program/menu_sets.h"
#include "program/work_colours.h"
#include "ui/menu_bar.h"
#include "ui/primitives.h"

namespace environment {

namespace {

constexpr std::string_view kColourBarText = "   Foreground  Background  Main-Menu                     ";
constexpr std::string_view kColourBarMessage = "Set Screen Colors";
constexpr int kForegroundMenu = 1;
constexpr int kBackgroundMenu = 2;
constexpr int kMainMenuTitle = 3;
constexpr int kLastCol = 80;

void drawColourBar(Environment& env) {
  ui::Toolkit& tk = env.tk;
  ui::MouseHide(tk, tk.mouseFlag);
  ui::RedrawMenuBar(tk);
  ui::ShowBarMessage(tk, kColourBarMessage);
  ui::FastPrint(tk, " ", 1, kLastCol, ui::on(tk.colours.white, tk.colours.white));
  ui::MouseShow(tk, tk.mouseFlag);
}

void storeColourMarks(Environment& env) {
  program::LoadMenuSet(env.menus, env.settings, env.strings, program::kStoreStates, setting::kColourBase);
}

// Waits, without reading keys, until the user asks for the bar.
void waitForBarRequest(Environment& env) {
  while (ui::MenuBarRequested(env.tk) == 0) env.pc.waitForEvent();
}

}  // namespace

void screenAttributes(Environment& env) {
  ui::Toolkit& tk = env.tk;
  ui::SaveBarLine(tk);
  tk.menuBarText = kColourBarText;
  program::SelectColourSet(tk, env.menus, env.settings, env.strings);
  drawColourBar(env);

  for (;;) {
    waitForBarRequest(env);
    const ui::BarParameters& p = env.menus.bar;
    const auto [chosenMenu, choice, escaped] = ui::PULLDOWN(tk, tk.menuBarText, env.menus,
                                                            {.menuAttr = p.menuAttr,
                                                             .hotAttr = p.hotAttr,
                                                             .highlightAttr = p.highlightAttr,
                                                             .disabledAttr = p.disabledAttr,
                                                             .mouseFlag = tk.mouseFlag,
                                                             .shadow = ui::kShadow});
    drawColourBar(env);
    // Only Main-Menu itself leaves: Esc never does, wherever the highlight is.
    if (choice == 0 && chosenMenu == kMainMenuTitle && !escaped) break;
    if (choice > 0 && (chosenMenu == kForegroundMenu || chosenMenu == kBackgroundMenu)) {
      storeColourMarks(env);
      program::ApplyWorkColours(tk, env.settings);
    }
  }

  ui::RestoreSaved(tk);
  program::ApplyWorkColours(tk, env.settings);
  storeColourMarks(env);
  program::SelectMainSet(tk, env.menus, env.settings, env.strings);
  env.terminalState.foreground = tk.workForeground;
  env.terminalState.background = tk.workBackground;
}

}  // namespace environment
