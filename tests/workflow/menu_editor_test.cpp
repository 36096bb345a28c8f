// The menu editor's rules that need no screen: how values are shown, the
// designator toggles, the hot-key line, the positions NEXT, PREV and NEW
// move to, the message texts and the MOVE list lines.
#include <gtest/gtest.h>

#include "tests/workflow/workflow_fixture.h"
#include "workflow/menu_editor_checks.h"
#include "workflow/menu_editor_choice.h"
#include "workflow/menu_editor_commands.h"
#include "workflow/menu_editor_keys.h"
#include "workflow/menu_editor_layout.h"
#include "workflow/menu_editor_move.h"
#include "workflow/profile_record.h"

namespace workflow {
namespace {

// Values are brought to exactly the given length. A long path of field 2 shows that it was cut: 40
// characters, three dots and a blank fill its 44 columns.
TEST(MenuEditorText, ValuesArePaddedAndLongOnesCut) {
  struct Case {
    std::string value;
    int length;
    int field;
    std::string shown;
  };
  const std::string path50(50, 'P');
  const Case cases[] = {
      {"HC11", 12, 1, "HC11        "},
      {"", 3, 5, "   "},
      {"ABCDEFGHIJKLMNO", 12, 3, "ABCDEFGHIJKL"},  // short fields are cut plainly
      {path50, 44, 2, std::string(40, 'P') + "... "},
      {path50, 44, 9, std::string(44, 'P')},  // beyond field 5: cut plainly
  };
  for (const Case& c : cases) EXPECT_EQ(shownValue(c.value, c.length, c.field), c.shown) << c.value;
}

TEST(MenuEditorText, RunModeAndPauseToggles) {
  struct Case {
    const char* text;
    std::string (*toggle)(std::string_view);
    const char* expected;
  };
  // A toggle works on words, not characters: surplus blanks go, and the words come back joined by
  // single ones. A run mode that is found is exchanged in its place, as in "-v %nm x"; one that is
  // missing is added at the end. The pause word is added or taken out, wherever it stands.
  const Case cases[] = {
      {"", toggledRunMode, "%nm"},
      {"%nm", toggledRunMode, "%lm"},
      {"%lm", toggledRunMode, "%nm"},
      {"  -v   %lm  x ", toggledRunMode, "-v %nm x"},
      {"%NM", toggledRunMode, "%NM %nm"},  // only the lower-case forms are looked for
      {"", toggledPause, "%w"},
      {"%nm %w", toggledPause, "%nm"},
      {"-a %w -b", toggledPause, "-a -b"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.toggle(c.text), c.expected) << "'" << c.text << "'";
}

TEST(MenuEditorText, HotKeyLineAndClicks) {
  // The line fills the 80 columns of a row exactly, so a column on the screen can be looked up
  // directly in it.
  EXPECT_EQ(hotKeyLine().size(), 80u);
  EXPECT_EQ(hotKeyLine().substr(0, 10), " F1=Help \xDB");
  // Columns count from 1, and a separator belongs to the key on its left: the block in column 10
  // still gives F1, and column 11 begins F2. Outside 1 to 80 there is no key.
  const std::pair<int, char> columns[] = {
      {1, edit_key::kF1},  {10, edit_key::kF1},   {11, edit_key::kF2},   {41, edit_key::kF5},
      {60, edit_key::kF6}, {65, edit_key::kPgUp}, {70, edit_key::kPgDn}, {80, edit_key::kEscape},
  };
  for (const auto& [column, key] : columns) EXPECT_EQ(hotKeyAt(column), key) << "column " << column;
  EXPECT_FALSE(hotKeyAt(0));
  EXPECT_FALSE(hotKeyAt(81));

  // A mouse click arrives as text, row and column with a colon between them, in the same stream as
  // key presses.
  const auto cell = clickCell("12:40");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->row, 12);
  EXPECT_EQ(cell->col, 40);
  // Both numbers have to be there and nothing may follow them; otherwise a key press could be
  // taken for a click.
  for (const char* notClick : {"H", "\r", "", "1:", ":4", "1:4x"})
    EXPECT_FALSE(clickCell(notClick)) << notClick;
}

TEST(MenuEditorText, Messages) {
  EXPECT_EQ(orderWarningLines('C'),
            (std::vector<std::string>{"WARNING!  The FIELD DESIGNATOR:  \"C\" is missing",
                                      "from the COMMAND LINE ORDER Field."}));
  EXPECT_EQ(missingPathLines("C:\\NONE\\"),
            (std::vector<std::string>{"The Path:  \"C:\\NONE\\\"", "does not exist."}));
  // A path of 70 characters. It is split after 50, and eleven blanks put the rest under the
  // opening quote of the first line.
  const std::string longPath = "C:\\" + std::string(67, 'X');
  EXPECT_EQ(missingPathLines(longPath),
            (std::vector<std::string>{"The Path:  \"" + longPath.substr(0, 50),
                                      std::string(11, ' ') + longPath.substr(50) + "\"", "is too long."}));
  // A path that would make the box wider than the screen is split too.
  const std::string widePath = "C:\\" + std::string(60, 'Y');
  // At 63 characters the path is split as well, but the last line says that it does not exist.
  // Splitting and the "too long" text therefore have different limits.
  EXPECT_EQ(missingPathLines(widePath).size(), 3u);
  EXPECT_EQ(missingPathLines(widePath)[2], "does not exist.");
  EXPECT_EQ(missingProgramLines("XASM.EXE"),
            (std::vector<std::string>{"The Program:  \"XASM.EXE\"",
                                      "does not exist, or is in the wrong directory."}));
  // The text is filled up with 24 blanks to a width of 52.
  EXPECT_EQ(invalidParameterText("%Q"), "[%Q] is an invalid parameter" + std::string(24, ' '));
  // Adding the backslash twice does no harm, and an empty path stays empty instead of turning into
  // the root directory.
  EXPECT_EQ(withTrailingBackslash("C:\\WORK"), "C:\\WORK\\");
  EXPECT_EQ(withTrailingBackslash("C:\\WORK\\"), "C:\\WORK\\");
  EXPECT_EQ(withTrailingBackslash(""), "");
}

// Position tests work on the string table alone, with no script and no screen. The editor is built
// before a test sets its titles, so the functions under test have to look in the table at each
// call.
class MenuEditorPositions : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  // Titles of the utilities at the given positions, all others empty.
  void titles(std::initializer_list<std::pair<int, const char*>> titled) {
    for (int q = 1; q <= 18; ++q) strings.field(q, 1).clear();
    for (const auto& [q, title] : titled) strings.field(q, 1) = title;
  }
  MenuEditor editor{context, kUtilityMode};
};

TEST_F(MenuEditorPositions, NextAndPreviousSkipUntitledPositions) {
  struct Case {
    int from;
    int next;
    int previous;
  };
  titles({{3, "A"}, {7, "B"}, {18, "C"}});
  // The search wraps at both ends: after 18 comes 3, and before 3 comes 18. It may start from an
  // untitled position too: from 10 it finds 18 forward and 7 backward.
  const Case cases[] = {{1, 3, 18}, {3, 7, 18}, {7, 18, 3}, {18, 3, 7}, {10, 18, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(nextTitled(editor, c.from), c.next) << "from " << c.from;
    EXPECT_EQ(previousTitled(editor, c.from), c.previous) << "from " << c.from;
  }
  titles({{5, "ONLY"}});
  // The search comes all the way round to its starting point, so a single title is its own
  // neighbour in both directions.
  EXPECT_EQ(nextTitled(editor, 5), 5);
  EXPECT_EQ(previousTitled(editor, 5), 5);
  titles({});
  EXPECT_EQ(nextTitled(editor, 9), 9);      // nothing titled: NEXT stays
  EXPECT_EQ(previousTitled(editor, 9), 1);  // and PREV gives 1
}

TEST_F(MenuEditorPositions, NewTakesTheFirstFreeSlot) {
  // A title that begins with a blank counts as free, so position 2 is given out although its field
  // is not empty.
  titles({{1, "A"}, {2, " BLANK FIRST"}, {3, "C"}});
  EXPECT_EQ(firstFreePosition(editor), 2);
  titles({});
  EXPECT_EQ(firstFreePosition(editor), 1);
  for (int q = 1; q <= 18; ++q) strings.field(q, 1) = "T" + std::to_string(q);
  // With 18 titles there is no free position, and the result is empty rather than a number out of
  // range.
  EXPECT_FALSE(firstFreePosition(editor));
}

TEST_F(MenuEditorPositions, ChosenProgramFileFillsTheRecord) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
  };
  // The path is put in upper case and divided at its last backslash. A file without an extension
  // gets EXE.
  const Case cases[] = {
      {"C:\\BIN\\CONV.BAT", "C:\\BIN\\", "CONV", "BAT"},
      {"C:\\bin\\srecconv", "C:\\BIN\\", "SRECCONV", "EXE"},  // a host program runs as NAME.EXE
  };
  // Two editors on the same context show the two record layouts: a utility keeps name and
  // extension in fields 4 and 5, a profile keeps them together with the dot in field 3.
  MenuEditor profiles{context, kProfileMode};
  for (const Case& c : cases) {
    takeProgramFile(editor, c.path);
    EXPECT_EQ(strings.field(1, 3), c.directory) << c.path;
    EXPECT_EQ(strings.field(1, 4), c.name) << c.path;
    EXPECT_EQ(strings.field(1, 5), c.extension) << c.path;
    takeProgramFile(profiles, c.path);
    EXPECT_EQ(strings.field(profileEntry(1), 2), c.directory) << c.path;
    EXPECT_EQ(strings.field(profileEntry(1), 3), std::string(c.name) + "." + c.extension) << c.path;
  }
}

TEST_F(MenuEditorPositions, MoveListLines) {
  strings.field(5, 1) = "S19 TO BUFFALO";
  strings.field(5, 4) = "SRECCONV";
  strings.field(5, 5) = "EXE";
  // Six characters longer than the title column, to show the cut.
  strings.field(6, 1) = std::string(30, 'T');
  strings.field(6, 4) = "DIR";
  // A line is the position in two digits, three blanks, the title in 24 columns, two blanks and
  // the program. Without an extension no dot is added, as with DIR.
  EXPECT_EQ(moveListItem(editor, 5), "05   S19 TO BUFFALO            SRECCONV.EXE");
  EXPECT_EQ(moveListItem(editor, 6), "06   " + std::string(24, 'T') + "  DIR");
  strings.field(profileEntry(10), 1) = "HC11";
  strings.field(profileEntry(10), 3) = "XASM.EXE";
  EXPECT_EQ(moveListItem(MenuEditor{context, kProfileMode}, 10),
            "10   HC11" + std::string(20, ' ') + "  XASM.EXE");
}

}  // namespace
}  // namespace workflow
