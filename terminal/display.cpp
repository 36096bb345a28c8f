/*
 * Maps one received character to a screen operation, an effect left to the caller, or nothing, and
 * returns the text to keep for it. Dropping is decided before anything touches the screen, so a
 * dropped character leaves neither a mark nor kept text.
 */
#include "display.h"

namespace terminal {

namespace {

constexpr std::uint8_t kBeep = 7, kBackspace = 8, kTab = 9, kLineFeed = 10, kHome = 11, kFormFeed = 12,
                       kReturn = 13, kShiftOut = 14, kShiftIn = 15, kEscape = 27, kRight = 28, kLeft = 29,
                       kUp = 30, kDown = 31, kDelete = 127;
// A backspace is kept as the cursor-left code, as the console reported it.
constexpr char kBackspaceKept = 0x1D;

// Codes the "strip control characters" option drops.
constexpr bool strippable(std::uint8_t c) {
  // Codes 8 to 15 stay out, so backspace, tab and line ends still work with the option on; 27
  // stays out so that escape sequences can still begin.
  return (c >= 1 && c <= 7) || (c >= 16 && c <= 26) || (c >= kRight && c <= kDown);
}
static_assert(strippable(1) && strippable(7) && !strippable(8) && !strippable(15) && strippable(16) &&
              strippable(26) && !strippable(27) && strippable(28) && strippable(31) && !strippable(32));

}  // namespace

Displayed displayReceived(std::uint8_t c, TerminalScreen& screen, const DisplayFilters& filters) {
  Displayed out;
  if (c == 0 || c == kDelete) return out;
  if (strippable(c) && filters.stripControl) return out;
  // By default the character is kept as received; the backspace and linefeed cases below override
  // this.
  out.kept.assign(1, static_cast<char>(c));
  switch (c) {
    case kBeep:
      out.effect = Displayed::Beep;
      break;
    case kBackspace:
      screen.backspace(false);
      out.kept = std::string(1, kBackspaceKept);
      break;
    case kTab:
      screen.tab();
      break;
    case kLineFeed:
      if (filters.stripLinefeeds)
        out.kept.clear();
      else
        screen.lineFeed();
      break;
    case kHome:
      screen.home();
      break;
    case kFormFeed:
      screen.clear();
      break;
    case kReturn:
      screen.carriageReturn();
      // The added line feed moves only the screen; the kept text is still the single CR.
      if (filters.incomingLinefeed) screen.lineFeed();
      break;
    case kShiftOut:
      out.effect = Displayed::ShowCursor;
      break;
    case kShiftIn:
      out.effect = Displayed::HideCursor;
      break;
    // Nothing is drawn for ESC; the effect tells the caller that a sequence begins.
    case kEscape:
      out.effect = Displayed::BeginEscape;
      break;
    case kRight:
      screen.cursorRight();
      break;
    case kLeft:
      screen.cursorLeft();
      break;
    case kUp:
      screen.cursorUp();
      break;
    case kDown:
      screen.cursorDown();
      break;
    default:
      screen.write(c);
      break;  // 1..6, 16..26 and 32..255 as code-page-437 cells
  }
  return out;
}

}  // namespace terminal
