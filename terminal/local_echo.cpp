// The local echo of typed keys (half duplex): the key is written into the
// terminal window as the console prints text, before it is sent.
#include <string>

#include "terminal_serve.h"
#include "ui/primitives.h"

namespace terminal {

namespace {

constexpr char kLineFeed = '\n', kReturn = '\r';

// Writes one echoed character; control codes act as the console's output
// does (a backspace here erases the cell it moves to).
void echoCharacter(TerminalContext& ctx, TerminalScreen& screen, std::uint8_t c) {
  switch (c) {
    case 7:
      ctx.tk.pc.beep();
      break;
    case 8:
      screen.backspace(true);
      break;
    case 9:
      screen.tab();
      break;
    case 11:
      screen.home();
      break;
    case 12:
      screen.clear();
      break;
    case 28:
      screen.cursorRight();
      break;
    case 29:
      screen.cursorLeft();
      break;
    case 30:
      screen.cursorUp();
      break;
    case 31:
      screen.cursorDown();
      break;
    default:
      screen.write(c);
      break;
  }
}

}  // namespace

void localEcho(TerminalContext& ctx, std::string_view key, bool outgoingLinefeed) {
  ui::MouseHide(ctx.tk, ctx.tk.mouseFlag);
  TerminalScreen screen = terminalScreen(ctx, terminalAttribute(ctx.state));
  // A linefeed, and a carriage return with the outgoing linefeed, echo as a
  // cursor-down that scrolls on the bottom row; a bare carriage return only
  // returns to column 1.
  if (key == std::string_view(&kReturn, 1)) {
    screen.carriageReturn();
    if (outgoingLinefeed) screen.lineFeed();
  } else if (key == std::string_view(&kLineFeed, 1)) {
    screen.lineFeed();
  } else {
    for (char c : key) echoCharacter(ctx, screen, static_cast<std::uint8_t>(c));
  }
  recordCursor(ctx, screen);
  ui::MouseShow(ctx.tk, ctx.tk.mouseFlag);
}

}  // namespace terminal
