/*
 * Carries out three Terminal menu items: the choice of added linefeeds, the unlocked menu bar and
 * the status line. Each stores its settings for other code to read. The last two then ask for the
 * status line to be drawn, which works out the terminal window from those settings, so the store
 * has to come first.
 */
#include "terminal/terminal_actions.h"

#include <string>

#include "ui/dialogs.h"
#include "ui/primitives.h"

namespace terminal {

namespace {
constexpr int kNeither = 4;
}  // namespace

void addLinefeeds(TerminalContext& ctx) {
  ui::SaveBarLine(ctx.tk);
  ui::HighlightBarTitle(ctx.tk, " Terminal ", "Add Linefeeds");
  ui::MessageLines lines;
  lines[1] = "Add Linefeeds to...";
  std::string buttons = " <INCOMING>  <OUTGOING>  <BOTH>  <NEITHER> ";
  const int mode = ctx.settings[program::setting::kAddLinefeedMode];
  // Mode 0 has no button of its own number and preselects the fourth; on the way back, a choice
  // outside 1 to 3 is stored as 0.
  int choice = mode >= 1 && mode <= 3 ? mode : kNeither;
  ui::ChoiceBox(ctx.tk, 2, 26, ui::ChoiceBoxType::UnderBar, lines, 1, buttons, choice);
  ui::RestoreSaved(ctx.tk);
  const bool adding = choice >= 1 && choice <= 3;
  const int state = adding ? ui::kCheckOn : ui::kCheckOff;
  ctx.settings[program::setting::kAddLinefeedsItem] = static_cast<std::int16_t>(state);
  // This changes the menu only while the main set is loaded; the setting stored above keeps the
  // state in either case.
  ctx.setMainItemState(program::menu::kTerminal, kAddLinefeedsMenuItem, state);
  ctx.settings[program::setting::kAddLinefeedMode] = static_cast<std::int16_t>(adding ? choice : 0);
}

void unlockMenuBar(TerminalContext& ctx, int itemState) {
  ui::Toolkit& tk = ctx.tk;
  ui::MouseHide(tk, tk.mouseFlag);
  if (itemState == 1) {
    ctx.settings[program::setting::kMenuBarUnlocked] = 1;
    tk.console.setWindow(1, ctx.state.window.bottom);
    tk.console.showCursor(false);
    ui::FastPrint(tk, std::string(80, ' '), 1, 1, tk.console.attribute());
    tk.console.locate(tk.workCursor.row, tk.workCursor.col);
  } else {
    ctx.settings[program::setting::kMenuBarUnlocked] = -1;
    tk.console.showCursor(false);
    ui::RedrawMenuBar(tk);
    // Row 1 belongs to the bar again, so a cursor left there moves into the window, which now
    // starts at row 2.
    if (tk.workCursor.row == 1) tk.workCursor.row = 2;
    tk.console.setWindow(2, ctx.state.window.bottom);
  }
  ui::MouseShow(tk, tk.mouseFlag);
  ctx.showStatus({}, ui::StatusMode::Summary);  // which also settles the window's top row
}

void displayStatusLine(TerminalContext& ctx, int itemState) {
  if (itemState == 1) {
    ctx.settings[program::setting::kStatusLineShown] = 1;
    ctx.showStatus({}, ui::StatusMode::Summary);
  } else {
    // Off is stored as -1, and the status line code tests for 1.
    ctx.settings[program::setting::kStatusLineShown] = -1;
    ctx.showStatus({}, ui::StatusMode::BlankAlways);
  }
}

}  // namespace terminal
