// The Terminal menu's own actions. The dispatcher calls them after the menu
// engine has flipped the item's check mark and passes the item's new state
// (1 checked, -1 unchecked).
#pragma once

#include "program/menu_tables.h"
#include "terminal/terminal_context.h"

namespace terminal {

// Terminal > Add Linefeeds..., checked while a linefeed is added.
inline constexpr int kAddLinefeedsMenuItem = program::mainItem(program::Command::AddLinefeeds).item;

// "Add Linefeeds...": asks INCOMING / OUTGOING / BOTH / NEITHER and sets the
// add-linefeed mode (setting 199) and the item's check mark (setting 45).
void addLinefeeds(TerminalContext& context);

// "Unlock Menu Bar": checked gives row 1 to the terminal; unchecked takes it
// back for the menu bar.
void unlockMenuBar(TerminalContext& context, int itemState);

// "Display Status Line": checked takes the last row from the terminal for
// the status line; unchecked blanks it and gives it back.
void displayStatusLine(TerminalContext& context, int itemState);

}  // namespace terminal
