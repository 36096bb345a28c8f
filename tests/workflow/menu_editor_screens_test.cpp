// The menu editor in both modes as the user meets it: scripted keys in,
// golden screens and the tables out.
#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "tests/ui/golden_screen.h"
#include "tests/workflow/menu_editor_fixture.h"
#include "ui/primitives.h"
#include "workflow/profile_file.h"
#include "workflow/profile_record.h"

namespace workflow {
namespace {

using platform::key::kDel;
using platform::key::kDown;

constexpr char kEsc[] = "\x1B";
// Codes of the function keys follow one another, so F4 is F1 plus 3, and the next two constants go
// on with 4 and 5.
constexpr std::uint8_t kF4 = platform::key::kF1 + 3;
constexpr std::uint8_t kF5 = platform::key::kF1 + 4;
constexpr std::uint8_t kF6 = platform::key::kF1 + 5;

// Tests queue their keys and looks first and call the editor last. The script is consumed while
// the editor runs, so anything queued after that call would come too late, and a script without a
// final "x" would leave the editor waiting.
class MenuEditorScreens : public testing::MenuEditorFixture, public ::testing::Test {
 protected:
  // A scenario whose editor ended early would skip its later looks and
  // golden screens unseen: every step of the script must have run.
  void TearDown() override { EXPECT_TRUE(pc.scriptDone()) << "the editor ended before its script did"; }
  // Queues a comparison for the moment when the keys before it have been handled. The name is
  // captured by copy because the string passed in is gone by the time the look runs.
  // golden("profiles") compares with the screen menu_editor_profiles.
  void golden(const std::string& name) {
    look([this, name] { EXPECT_TRUE(matchesGoldenScreen(pc.video(), "menu_editor_" + name)); });
  }
  void clearUtilities() {
    for (int k = 1; k <= 18; ++k)
      for (int f = 1; f <= 11; ++f) strings.field(k, f).clear();
  }
};

TEST_F(MenuEditorScreens, ProfileModeOpensAtTheSelectedProfileAndPutsTheScreenBack) {
  // The setting holds 18 plus the profile's position, so 21 means position 3.
  settings[program::setting::kSelectedProfile] = 21;  // M6800 selected
  golden("profiles");
  pc.type("x");
  editCpuMcuMenu(context);
  EXPECT_EQ(tk.workBackground, 1);
  // The working copy of the selected profile again.
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 1), "M6800");
}

TEST_F(MenuEditorScreens, UtilityModeShowsTheSelectedProfilesUtilities) {
  golden("utilities");
  pc.type("x");
  editUtilitiesMenu(context);
}

TEST_F(MenuEditorScreens, TallScreenKeepsTheEditorInItsRowsAndBlanksTheRest) {
  tk.setScreenRows(43);
  // Fills all 43 rows with one attribute, so a row that the editor fails to blank shows up in the
  // golden screen.
  pc.video().clear(0x1F);
  pc.type("e");
  golden("utilities_43_editing");
  pc.type(kEsc);
  pc.type("x");
  editUtilitiesMenu(context);
}

TEST_F(MenuEditorScreens, NewOnAFullMenuShowsTheFullMessageAndGoesToPositionOne) {
  for (int k = 1; k <= 18; ++k) strings.field(k, 1) = "TOOL " + std::to_string(k);
  // Moves off position 1 first; otherwise the jump to position 1 after the full message could not
  // be told from staying there.
  pc.type("n");
  pc.type("w");
  golden("utilities_full");
  pc.type("x");
  editUtilitiesMenu(context);
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(strings.field(k, 1), "TOOL " + std::to_string(k));
}

TEST_F(MenuEditorScreens, NewOnAnEmptyMenuCreatesPositionOneUntitled) {
  // With no title in any of the 18 profile records, position 1 is the first free one for the new
  // record.
  for (int n = 1; n <= 18; ++n)
    for (int f = 1; f <= 11; ++f) strings.field(profileEntry(n), f).clear();
  pc.type("w");
  golden("new_profile");
  // Looks at the record while it is still being edited: the defaults are in the table before
  // anything is typed.
  look([this] {
    EXPECT_EQ(strings.field(profileEntry(1), 1), "UNTITLED");
    EXPECT_EQ(strings.field(profileEntry(1), 10), "ABCDEFG");
  });
  key(kF4);  // cleared, the record passes as no record
  pc.type(kEsc);
  pc.type("x");
  editCpuMcuMenu(context);
  EXPECT_EQ(strings.field(profileEntry(1), 1), "");
}

TEST_F(MenuEditorScreens, NextAndPreviousSkipUntitledProfiles) {
  struct Step {
    const char* key;
    const char* position;
  };
  // The fixture has titles at positions 1 and 3. From 01, "n" goes to 03 and then wraps to 01; "p"
  // wraps back to 03 and then goes to 01.
  const Step steps[] = {{"n", "03"}, {"n", "01"}, {"p", "03"}, {"p", "01"}};
  for (const Step& s : steps) {
    pc.type(s.key);
    // The step is copied into the look, which runs after this loop has ended.
    look([this, s] { EXPECT_TRUE(shows(2, "MENU POSITION:  " + std::string(s.position))) << s.key; });
  }
  // Each record shown built its working copy for the preview and put all back.
  look([this] {
    EXPECT_EQ(settings[program::setting::kSelectedProfile], 19);
    EXPECT_EQ(strings.field(program::entry::kSource, 2), "PROG.ASM");
    EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 1), "");
  });
  pc.type("e");
  key(platform::key::kPgDn);  // finishes the record and moves on as NEXT
  look([this] { EXPECT_TRUE(shows(2, "MENU POSITION:  03")) << "PgDn"; });
  pc.type("e");
  // PgUp is the counterpart of PgDn: it ends editing and moves on as PREV does, here from 03 to
  // 01.
  key(platform::key::kPgUp);
  look([this] { EXPECT_TRUE(shows(2, "MENU POSITION:  01")) << "PgUp"; });
  pc.type("x");
  editCpuMcuMenu(context);
}

TEST_F(MenuEditorScreens, DeletingTheSelectedProfileSelectsTheNextAndKeepsItsFile) {
  // Position 1 is the selected profile, so its deletion has to hand the selection to the next
  // titled one, position 3, stored as 21.
  pc.type("d");
  look([this] { EXPECT_TRUE(shows(2, "MENU POSITION:  03")); });
  pc.type("x");
  editCpuMcuMenu(context);
  EXPECT_EQ(strings.field(profileEntry(1), 1), "");
  EXPECT_EQ(settings[program::setting::kSelectedProfile], 21);
  // The slot settings follow the selection: the profile that was left gets -2 and the newly
  // selected one 2.
  EXPECT_EQ(settings[program::setting::kProfileSlotBase + 1], -2);
  EXPECT_EQ(settings[program::setting::kProfileSlotBase + 3], 2);
  // Deletion empties the record in the string table only. Both context files are there afterwards,
  // the one of the deleted profile included.
  EXPECT_TRUE(c.exists("KORVIDAN.U01"));
  EXPECT_TRUE(c.exists("KORVIDAN.U03"));
}

TEST_F(MenuEditorScreens, MissingPieceLetterIsWarnedAboutOnce) {
  strings.field(profileEntry(1), 10) = "AB";  // LIST SWITCH is filled, C is not in the order
  pc.type("e");
  // This first Escape does not leave the record; it brings up the warning, which Enter then
  // dismisses.
  pc.type(kEsc);
  golden("designator_warning");
  pc.type("\r");
  look([this] { EXPECT_EQ(pc.video().cursorRow(), 22) << "editing goes on at COMMAND LINE ORDER"; });
  pc.type(kEsc);  // the second check lets the record go
  look([this] { EXPECT_TRUE(shows(1, "Edit CPU/MCU Menu")) << "back in the command column"; });
  pc.type("x");
  editCpuMcuMenu(context);
  // The warning corrects nothing: the order is stored as it was typed.
  EXPECT_EQ(strings.field(profileEntry(1), 10), "AB");
}

TEST_F(MenuEditorScreens, InvalidParameterCannotBeLeftAndIsMarked) {
  // %Q is no known designator. Unlike the missing order letter, which is let through at the second
  // try, it holds the user in the record however often Escape is pressed.
  strings.field(1, 6) = "-v %Q";
  pc.type("e");
  pc.type(kEsc);
  pc.type(kEsc);  // still refused
  golden("invalid_parameter");
  // F4 clears the invalid text, so the Escape after it is accepted.
  key(kF4);
  pc.type(kEsc);
  pc.type("x");
  editUtilitiesMenu(context);
}

TEST_F(MenuEditorScreens, MissingProgramIsNamedAndChosenInTheFileSelector) {
  strings.field(1, 4) = "NOPE";
  pc.type("e");
  pc.type(kEsc);
  golden("missing_program");
  // Dismisses the message and opens the file selector, which takes the keys up to the next Enter
  // on a file.
  pc.type("\r");
  for (int k = 0; k < 4; ++k) key(platform::key::kDown);  // from the root of C: down to the BIN directory
  pc.type("\r");
  key(platform::key::kEnd);  // the last file of C:\\BIN\\, XASM.EXE
  pc.type("\r");
  look([this] { EXPECT_EQ(pc.video().cursorRow(), 11) << "editing goes on at EXECUTE PATH"; });
  pc.type(kEsc);
  pc.type("x");
  editUtilitiesMenu(context);
  // The picked path is split over three fields: the directory with its final backslash, the name
  // without a dot, and the extension alone.
  EXPECT_EQ(strings.field(1, 3), "C:\\BIN\\");
  EXPECT_EQ(strings.field(1, 4), "XASM");
  EXPECT_EQ(strings.field(1, 5), "EXE");
}

TEST_F(MenuEditorScreens, RunModeAndPauseTogglesOnParameters) {
  strings.field(1, 6) = "";
  pc.type("e");
  // Three presses of F5 put in %nm, change it to %lm and change it back; the two of F6 append %w
  // and take it out again.
  const std::uint8_t keys[] = {kF5, kF5, kF5, kF6, kF6};
  const char* const expected[] = {"%nm", "%lm", "%nm", "%nm %w", "%nm"};
  for (int k = 0; k < 5; ++k) {
    key(keys[k]);
    // The index is copied because the loop is over when the looks run. The expected texts can be
    // held by reference, since the array lives until the editor call returns.
    look([this, k, &expected] { EXPECT_EQ(strings.field(1, 6), expected[k]) << "after key " << k + 1; });
  }
  pc.type(kEsc);
  pc.type("x");
  editUtilitiesMenu(context);
  EXPECT_EQ(strings.field(1, 6), "%nm");
}

TEST_F(MenuEditorScreens, AClickOnTheHotKeyLineActsAsItsKey) {
  // The mouse flag has to be set before the mouse is initialised, and both before the editor
  // starts.
  tk.mouseFlag = 1;
  ui::MouseInit(tk);
  strings.field(1, 6) = "";
  pc.type("e");
  // Waits until the hot-key line is on row 25 before clicking. The closing keys are queued inside
  // the callback, so they cannot overtake the click.
  whenShown(25, "F5=Mode", [this] {
    pc.click(25, 44);
    pc.type(kEsc);
    pc.type("x");
  });
  editUtilitiesMenu(context);
  EXPECT_EQ(strings.field(1, 6), "%nm");
}

TEST_F(MenuEditorScreens, PathIsStoredWithItsBackslash) {
  strings.field(1, 2) = "";
  pc.type("e");
  key(kDown);
  // Typed in lower case and without the final backslash; the field is stored in upper case with
  // one added.
  pc.type("c:\\work\r");
  pc.type(kEsc);
  pc.type("x");
  editUtilitiesMenu(context);
  EXPECT_EQ(strings.field(1, 2), "C:\\WORK\\");
}

TEST_F(MenuEditorScreens, NewProfileMayBecomeTheCurrentAssembler) {
  pc.type("w");  // position 2, the first free one
  // Eight deletions remove the default title UNTITLED, which has eight letters, before the new one
  // is typed.
  for (int k = 0; k < 8; ++k) key(kDel);
  pc.type("HC12");
  key(kDown);
  pc.type("c:\\bin");
  key(kDown);
  pc.type("xasm.exe");
  // Ending the new record brings up the question whether it shall be the current assembler.
  pc.type(kEsc);
  golden("current_assembler");
  pc.type("\r");  // YES
  pc.type("x");
  editCpuMcuMenu(context);
  EXPECT_EQ(strings.field(profileEntry(2), 1), "HC12");
  EXPECT_EQ(strings.field(profileEntry(2), 2), "C:\\BIN\\");
  // YES selects position 2, stored as 20, fills the working copy and writes the profile's context
  // file.
  EXPECT_EQ(settings[program::setting::kSelectedProfile], 20);
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 1), "HC12");
  EXPECT_TRUE(c.exists("KORVIDAN.U02"));
}

TEST_F(MenuEditorScreens, ExtensionBoxOfAProfile) {
  pc.type("e");
  for (int k = 0; k < 9; ++k) key(kDown);  // to COMMAND LINE ORDER
  pc.type("\r");
  golden("extensions");
  // Replaces the first extension by HEX and accepts the other two as they stand.
  pc.type("hex\r\r\r");
  pc.type("\r");  // the redirection question: NO is first for HEX; the record is done
  pc.type("x");
  editCpuMcuMenu(context);
  // Field 11 is one packed string: a blank and three extensions of four characters make 13, then a
  // file name padded to 12 and one letter make the next 13.
  EXPECT_EQ(strings.field(profileEntry(1), 11).substr(0, 13), " .HEX.LST.S19");
  EXPECT_EQ(strings.field(profileEntry(1), 11).substr(13, 13), "PROG.ASM    S");
}

}  // namespace
}  // namespace workflow
