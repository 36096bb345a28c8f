// The dialog widgets: the choice box, the OKBOX acknowledgement box, the
// key wait on the status line and the GETFIELD single-line field editor.
//
// Every question, warning and text entry goes through these. The choice
// box hands its button labels to PULLDOWN as a bar whose titles have no
// items, so buttons work with arrows, Enter, hot letters and the mouse as
// the menu bar does. Each widget restores what it drew over before it
// returns, except where its caller asks to keep it (negative choice-box
// types). Status-line texts go through Toolkit::statusLine.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "ui/toolkit.h"

namespace ui {

// Choice-box message lines 1 to 8 (element 0 unused).
using MessageLines = std::array<std::string, 9>;

// A choice box's placement, separator, colours and status-line hint. The
// numbers are the box types the environment has always used; a negative
// type ("...Kept") leaves the box on the screen for its caller to remove.
// A number outside this list is shown as a centred box.
enum class ChoiceBoxType : int {
  UnderBar = 1,  // at (row, col) just under the menu bar, ├──┤ separator
  UnderBarKept = -1,
  Centred = 2,  // centred on the screen, ╞══╡ separator
  CentredKept = -2,
  AtCorner = 3,  // top-left corner at (row, col), ╞══╡ separator
  AtCornerKept = -3,
  UnderBarAlike = 4,  // the same box as UnderBar
  ButtonsOnly = 5,    // the buttons alone, inside a box the caller drew; never saves
  ButtonsOnlyKept = -5,
  Notice = 6,               // as Centred, hint "Press ENTER to continue"
  ErrorNotice = 7,          // as Notice in the error colours
  AtCornerAlternative = 9,  // as AtCorner in the alternative colours
  AtCornerAlternativeKept = -9,
};

// Whether the box stays on the screen when ChoiceBox returns.
constexpr bool keptOnScreen(ChoiceBoxType type) { return static_cast<int>(type) < 0; }

// Shows lines 1..lineCount and the buttons (up to four labels such as
// "  <YES>    <NO>  ", the letter after "<" being each one's hot letter) and
// returns in choice the button chosen, 1 to 4; on entry choice is the button
// highlighted first. Esc and the right button return the highlighted one,
// except with ButtonsOnly, where they return 0; `escaped`, when given, says
// whether the box was left with Esc (or the right button).
// ButtonsOnly draws the buttons on row - 1 from column col + 2. The lines
// and the buttons come back padded to the box.
void ChoiceBox(Toolkit& tk, int row, int col, ChoiceBoxType type, MessageLines& lines, int lineCount,
               std::string& buttons, int& choice, bool* escaped = nullptr);

// ChoiceBox for callers that hold their lines in a vector: the first eight
// become lines 1 to 8; answers the button chosen.
int askChoice(Toolkit& tk, int row, int col, ChoiceBoxType type, std::vector<std::string> lines,
              std::string buttons, int choice);

// A message in the error box with the one button " <CONTINUE> ".
void tellError(Toolkit& tk, std::vector<std::string> lines, int row = 0, int col = 0);

// A double-framed box with two lines and one button at (top, left); waits
// for Enter, Esc, the button's hot letter (character hotPos of the label, in
// either case) or a click on the button, then removes the box.
void OKBOX(Toolkit& tk, int top, int left, int boxAttr, int textAttr, int hotAttr, int hotPos,
           std::string_view line1, std::string_view line2, std::string_view button, int shadow,
           int mouseFlag);

// The prompt used when keyWait is given an empty message.
inline constexpr std::string_view kAnyKeyPrompt = "Press ANY KEY or MOUSE BUTTON to continue...";

// Shows message (or kAnyKeyPrompt) on the status line in the given message
// mode, waits for a key or a mouse button and returns the key read, or Esc
// for a mouse button. The two bottom rows are restored afterwards.
platform::Key keyWait(Toolkit& tk, std::string_view message, StatusMode mode);

// How a field editor looks and what it accepts.
//
// inputClass: "I"/"i" digits; "W"/"w" digits and a leading minus; "A"
// letters, digits, "-" and blank, in upper case; "a" the same as typed;
// "B"/"b" letters; "YN"/"yn" Y and N; "F"/"f" digits, "." and a leading
// minus; "X" any character in upper case; "x" or "" any character.
// Control characters are never accepted. Empty cells show fillChar while
// editing. Without startInInsert the edit starts in overwrite mode at the
// first column, with it in insert mode after the text. insertCursor and
// overwriteCursor are the cursor's first scan line in each mode (7 an
// underline, 1 a block).
struct FieldEditorOptions {
  int row = 1;
  int col = 1;
  int maxLen = 0;
  std::string_view inputClass = {};
  int fillChar = ' ';
  int editAttr = 0x07;
  int doneAttr = 0x07;
  bool startInInsert = false;
  int insertCursor = 7;
  int overwriteCursor = 1;
  int mouseFlag = 0;
};

// What ended a field edit and the text it left. exitKey: Enter, Tab or Esc
// as that character; another extended key than the editing ones as its scan
// code (Up gives "H"); a left-button release as "row:col" of the pointer
// ("12:40"); empty when Alt was held, so the menu bar can open.
struct FieldEdit {
  std::string text;
  std::string exitKey;
};

// Edits one line of at most options.maxLen characters at (row, col),
// starting from initial, and shows the result in the done colours.
FieldEdit GETFIELD(Toolkit& tk, const FieldEditorOptions& options, std::string_view initial);

}  // namespace ui
