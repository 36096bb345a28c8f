/*
 * Exercises ChoiceBox, which shows message lines over a row of buttons and returns the number of
 * the button taken. Each test queues its keys, clicks and screen snapshots on a MenuBench first
 * and then runs the box, which works through them until something closes it. The calls go through
 * completes, so a box that goes on waiting is reported as a failure. The later tests compare the
 * snapshot taken while the box was open with the screen before and after it, and check the
 * colours, the status-line hint and the padding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "golden_screen.h"
#include "menu_bench.h"
#include "platform/keyboard.h"
#include "ui/dialogs.h"

namespace ui::test {
namespace {

namespace key = platform::key;

constexpr const char* kYesNo = "  <YES>    <NO>  ";

// Holds the arguments that ChoiceBox changes in place: it pads the lines and buttons and writes
// the answer to choice. A used Box therefore can't be taken again as fresh input. Lines are
// numbered from 1, as are the buttons.
struct Box {
  MessageLines lines;
  int lineCount = 0;
  std::string buttons;
  int choice = 1;
};

Box yesNo(int firstChoice) {
  Box box;
  box.lines[1] = "Replace the assembler path?";  // 27 characters: the box is 33 wide
  box.lines[2] = "With:  C:\\BIN\\";
  box.lineCount = 2;
  box.buttons = kYesNo;
  box.choice = firstChoice;
  return box;
}

void run(MenuBench& b, int row, int col, ChoiceBoxType type, Box& box) {
  ChoiceBox(b.tk, row, col, type, box.lines, box.lineCount, box.buttons, box.choice);
}

// A centred type-2 box of two lines: 33 wide, rows 10 to 15, columns 24 to
// 56; the buttons, padded to 29, on row 14 from column 26: <YES> in columns
// 34-38, <NO> in 43-46.
constexpr int kTop = 10, kLeft = 24, kBottom = 15, kRight = 56, kButtonRow = 14;
// The 17 characters of kYesNo get 6 blanks on each side to reach 29. <YES> then starts 6 + 2 = 8
// cells after column 26, at 34, and <NO> another 9 cells on, at 43.
constexpr int kYesCol = 34, kNoCol = 43;

TEST(ChoiceBox, ButtonsByKeyAndMouse) {
  struct Case {
    const char* name;
    bool mouse;
    int firstChoice;
    std::function<void(MenuBench&)> script;
    int choice;
  };
  // Most cases start on the button they do not expect, so an ignored key or click would show.
  // Where nothing should change, both are the same. The right button is clicked over YES while NO
  // is highlighted and returns 2, so its position does not count.
  const Case cases[] = {
      {"Enter takes the first choice", false, 2, [](MenuBench& b) { b.key("\r"); }, 2},
      {"Left on YES wraps to NO", false, 1,
       [](MenuBench& b) {
         b.scan(key::kLeft);
         b.key("\r");
       },
       2},
      {"Right on NO wraps to YES", false, 2,
       [](MenuBench& b) {
         b.scan(key::kRight);
         b.key("\r");
       },
       1},
      {"y chooses YES", false, 2, [](MenuBench& b) { b.key("y"); }, 1},
      {"N chooses NO", false, 1, [](MenuBench& b) { b.key("N"); }, 2},
      {"other keys are ignored", false, 1,
       [](MenuBench& b) {
         b.scan(key::kDown);
         b.key("q\r");
       },
       1},
      {"Esc returns the highlighted button", false, 1,
       [](MenuBench& b) {
         b.scan(key::kRight);
         b.key("\x1B");
       },
       2},
      {"a click on NO chooses it", true, 1, [](MenuBench& b) { b.click(kButtonRow, kNoCol); }, 2},
      {"a click beside the label still takes the button", true, 2,
       [](MenuBench& b) { b.click(kButtonRow, kYesCol - 1); }, 1},
      {"clicks outside the buttons do nothing", true, 2,
       [](MenuBench& b) {
         b.click(kTop + 1, kLeft + 3);
         b.click(3, 3);
         b.key("\r");
       },
       2},
      {"the right button returns the highlighted one", true, 2,
       [](MenuBench& b) { b.click(kButtonRow, kYesCol, 1); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuBench b(c.mouse);
    if (c.mouse) b.settle();
    // The script is queued before the box opens, because ChoiceBox does not return until a choice
    // is made.
    c.script(b);
    Box box = yesNo(c.firstChoice);
    ASSERT_TRUE(completes([&] { run(b, 0, 0, ChoiceBoxType::Centred, box); })) << "still waiting";
    EXPECT_EQ(box.choice, c.choice);
  }
}

TEST(ChoiceBox, CentredBoxWithTwoLines) {
  MenuBench b(false);
  const platform::VideoMemory before = b.pc.video();
  platform::VideoMemory shown;
  // The snapshot has to be queued before Enter. The other way round, the box would close before
  // its picture was taken.
  b.picture(shown);
  b.key("\r");
  Box box = yesNo(1);
  ASSERT_TRUE(completes([&] { run(b, 0, 0, ChoiceBoxType::Centred, box); }));
  EXPECT_TRUE(matchesGoldenScreen(shown, "choicebox_type2"));
  EXPECT_EQ(shown.at(kTop, kLeft).ch, 0xDA);
  EXPECT_EQ(shown.at(kBottom, kRight).ch, 0xD9);
  // Rows from the top are frame, two message lines, the dividing line on row 13, the buttons on 14
  // and the bottom frame on 15.
  EXPECT_EQ(cells(shown, kTop + 3, kLeft, 2), "\xC6\xCD");
  EXPECT_EQ(shown.at(kTop + 3, kRight).ch, 0xB5);
  EXPECT_EQ(b.pc.video().text(), before.text()) << "the box and the status rows are restored";
  EXPECT_EQ(b.pc.video().attributeMap(), before.attributeMap());
  EXPECT_TRUE(b.tk.screenSaveStack.empty());
  ASSERT_EQ(b.statusCalls.size(), 1u);
  EXPECT_EQ(b.statusCalls[0].first, "Use LEFT/RIGHT ARROW keys and ENTER");
  EXPECT_EQ(b.statusCalls[0].second, 3);
  EXPECT_EQ(box.lines[1], " Replace the assembler path? ");
  EXPECT_EQ(box.buttons.size(), 29u) << "the buttons are padded to the box too";
}

TEST(ChoiceBox, PaddingDropsTheFirstBlankWhenItOvershoots) {
  MenuBench b(false);
  b.key("\r");
  Box box;
  box.lines[1] = "0123456789";  // the longest: the lines are padded to 12
  box.lines[2] = "012345678";   // two blanks each side overshoot by one: the first goes
  box.lines[3] = "";
  box.lineCount = 3;
  // Six characters need six blanks to reach 12. They split evenly, three on each side, so nothing
  // is dropped here.
  box.buttons = " <OK> ";
  ASSERT_TRUE(completes([&] { run(b, 0, 0, ChoiceBoxType::Centred, box); }));
  EXPECT_EQ(box.lines[1], " 0123456789 ");
  EXPECT_EQ(box.lines[2], " 012345678  ");
  EXPECT_EQ(box.lines[3], "            ");
  EXPECT_EQ(box.buttons, "    <OK>    ");
}

TEST(ChoiceBox, TypesPlaceColourAndKeepTheBox) {
  // Every case is given row 2, column 26, and the centred types have to ignore it and open at row
  // 10, column 24. The three types with a negative number leave the box on the screen, the others
  // restore what was beneath.
  struct Case {
    const char* name;
    ChoiceBoxType type;
    int top, left;  // where the frame's top-left corner is expected
    int boxAttr;
    std::string hint;  // empty: no status-line call
    bool boxStays;
  };
  // Two lines 27 wide, so the box is 33 wide; given row 2, column 26.
  const Case cases[] = {
      {"type 1 under the bar", ChoiceBoxType::UnderBar, 2, 26, 0x71, "Use LEFT/RIGHT ARROW keys and ENTER",
       false},
      {"type -1 stays", ChoiceBoxType::UnderBarKept, 2, 26, 0x71, "Use LEFT/RIGHT ARROW keys and ENTER",
       true},
      {"type -2 stays", ChoiceBoxType::CentredKept, kTop, kLeft, 0x71, "Use LEFT/RIGHT ARROW keys and ENTER",
       true},
      {"type 3 at the corner", ChoiceBoxType::AtCorner, 2, 26, 0x71, "Use LEFT/RIGHT ARROW keys and ENTER",
       false},
      {"type 6 asks for Enter", ChoiceBoxType::Notice, kTop, kLeft, 0x71, "Press ENTER to continue", false},
      {"type 7 in the error colours", ChoiceBoxType::ErrorNotice, kTop, kLeft, 0x40,
       "Press ENTER to continue", false},
      {"type -9 in the alternative colours", ChoiceBoxType::AtCornerAlternativeKept, 2, 26, 0x30,
       "Use LEFT/RIGHT ARROW keys and ENTER", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuBench b(false);
    const platform::VideoMemory before = b.pc.video();
    platform::VideoMemory shown;
    b.picture(shown);
    b.key("\r");
    Box box = yesNo(1);
    ASSERT_TRUE(completes([&] { run(b, 2, 26, c.type, box); }));
    EXPECT_EQ(shown.at(c.top, c.left).ch, 0xDA);
    // With two lines the bottom is at top + 5, and a width of 33 puts the right edge at left + 32.
    // A box at 2, 26 therefore ends at 7, 58.
    EXPECT_EQ(shown.at(c.top + 5, c.left + 32).ch, 0xD9) << "bottom row three below the last line";
    EXPECT_EQ(shown.at(c.top, c.left).attr, c.boxAttr);
    ASSERT_EQ(b.statusCalls.size(), 1u);
    EXPECT_EQ(b.statusCalls[0].first, c.hint);
    EXPECT_EQ(b.pc.video().text() != before.text(), c.boxStays);
    // This holds for the kept boxes as well: they leave no saved region behind for a later restore
    // to pick up.
    EXPECT_TRUE(b.tk.screenSaveStack.empty());
  }
}

TEST(ChoiceBox, ErrorColoursOfLinesAndButtons) {
  MenuBench b(false);
  platform::VideoMemory shown;
  b.picture(shown);
  b.key("\r");
  Box box = yesNo(1);
  ASSERT_TRUE(completes([&] { run(b, 0, 0, ChoiceBoxType::ErrorNotice, box); }));
  EXPECT_EQ(shown.at(kTop + 1, kLeft + 2).attr, 0x4E) << "message lines YELLOW on RED";
  EXPECT_EQ(shown.at(kButtonRow, kNoCol).attr, 0x40) << "a button BLACK on RED";
  EXPECT_EQ(shown.at(kButtonRow, kYesCol).attr, 0x4F) << "the current button BRIGHT WHITE on RED";
  EXPECT_EQ(shown.at(kButtonRow, kNoCol + 1).attr, 0x4E) << "a hot letter YELLOW";
}

TEST(ChoiceBox, WithoutColourEveryTypeIsBlackOnWhite) {
  MenuBench b(false);
  b.tk.colour = false;
  // The flag and the colour table are set together, since the table was filled when the toolkit
  // was built. The error type is used because in colour its frame is 0x40, so 0x70 shows that the
  // type no longer matters.
  b.tk.colours = namedColours(false, false);
  platform::VideoMemory shown;
  b.picture(shown);
  b.key("\r");
  Box box = yesNo(1);
  ASSERT_TRUE(completes([&] { run(b, 0, 0, ChoiceBoxType::ErrorNotice, box); }));
  EXPECT_EQ(shown.at(kTop, kLeft).attr, 0x70);
  EXPECT_EQ(shown.at(kButtonRow, kYesCol).attr, 0x0F);
}

TEST(ChoiceBox, TypeFiveDrawsOnlyTheButtons) {
  MenuBench b(false);
  const platform::VideoMemory before = b.pc.video();
  platform::VideoMemory shown;
  b.picture(shown);
  b.key("\r");
  Box box;
  box.buttons = " <INCOMING>  <OUTGOING> ";
  box.choice = 2;
  ASSERT_TRUE(completes(
      [&] { ChoiceBox(b.tk, 10, 20, ChoiceBoxType::ButtonsOnly, box.lines, 0, box.buttons, box.choice); }));
  EXPECT_EQ(box.choice, 2);
  EXPECT_EQ(box.buttons, " <INCOMING>  <OUTGOING> ") << "not padded";
  for (int row = 1; row <= 25; ++row) {
    // Row 9 is the one the buttons are drawn on, one above the row given. It is checked separately
    // below, where index 21 is column 22, or 20 + 2.
    if (row == 9) continue;
    EXPECT_EQ(shown.rowText(row), before.rowText(row)) << "row " << row;
  }
  EXPECT_EQ(shown.rowText(9).substr(21, 24), box.buttons) << "row - 1 from column col + 2";
  EXPECT_TRUE(b.statusCalls.empty());
}

// A bare button bar has no box to close: Esc and the right button answer
// 0, where a box answers its highlighted button.
TEST(ChoiceBox, TypeFiveAnswersNothingOnEscape) {
  struct Case {
    const char* name;
    bool mouse;
    std::function<void(MenuBench&)> script;
  };
  const Case cases[] = {
      {"Esc", false, [](MenuBench& b) { b.key("\x1B"); }},
      {"the right button", true, [](MenuBench& b) { b.click(9, 23, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuBench b(c.mouse);
    if (c.mouse) b.settle();
    c.script(b);
    Box box;
    box.buttons = " <INCOMING>  <OUTGOING> ";
    box.choice = 2;
    ASSERT_TRUE(completes(
        [&] { ChoiceBox(b.tk, 10, 20, ChoiceBoxType::ButtonsOnly, box.lines, 0, box.buttons, box.choice); }));
    EXPECT_EQ(box.choice, 0);
  }
}

TEST(ChoiceBox, FourButtonsUnderTheBar) {
  MenuBench b(false);
  // The hot letter is enough without Enter, and a small b finds <BOTH>, the third button, although
  // the highlight starts on the fourth.
  b.key("b");
  Box box;
  box.lines[1] = "Add Linefeeds to...";
  box.lineCount = 1;
  box.buttons = " <INCOMING>  <OUTGOING>  <BOTH>  <NEITHER> ";
  box.choice = 4;
  ASSERT_TRUE(completes([&] { run(b, 2, 26, ChoiceBoxType::UnderBar, box); }));
  EXPECT_EQ(box.choice, 3);
}

}  // namespace
}  // namespace ui::test
