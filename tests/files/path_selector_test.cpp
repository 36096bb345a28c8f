// The path selector over a temporary drive D:, and the Paths commands.
#include "files/path_selector.h"

#include <gtest/gtest.h>

#include "files/paths_commands.h"
#include "files/tree_cache.h"
#include "files/tree_reader.h"
#include "platform/keyboard.h"
#include "program/table_numbers.h"
#include "tests/files/file_fixture.h"
#include "tests/ui/golden_screen.h"
#include "ui/toolkit.h"

namespace files {
namespace {

namespace key = platform::key;

// Runs the path selector and the Paths commands with scripted keys on a drive D: that holds DOS
// and SRC\LIB. The constructor makes the directories before getTree reads them into the table, so
// the records are D:\, DOS, SRC and LIB. Four drive entries come first in the list, so 4 Downs
// reach the root and 7 reach LIB. Choosing a record ends the selector with its path; choosing a
// drive that can be entered loads its tree and shows the list again. PathsCommandsTest adds the
// settings and strings in which a chosen path is stored.
class PathSelectorTest : public FileFixture, public ::testing::Test {
 protected:
  PathSelectorTest() {
    tk.statusLine = [this](std::string_view m, ui::StatusMode) { status.emplace_back(m); };
    d.directory("DOS");
    d.directory("SRC/LIB");
    // force is raised only around this read, so the tests start with it down and a later read has
    // to raise it again, as the long-path test does.
    table.force = true;
    table.treeDrive = "D:";
    getTree(tk, context, table, "D:");
    table.force = false;
  }
  void down(int times) {
    for (int k = 0; k < times; ++k) pc.extended(key::kDown);
  }
  // A copy of the screen once the list has handled the keys so far.
  void picture(platform::VideoMemory& into) {
    for (int n = 0; n < 8; ++n) pc.pause(0);
    pc.step([&into](platform::HeadlessPc& p) { into = p.video(); });
  }

  ui::Toolkit tk{pc};
  TreeTable table;
  std::vector<std::string> status;
};

TEST_F(PathSelectorTest, ChoosesRecordsAndAnswersTheirPaths) {
  struct Case {
    const char* name;
    int downs;
    const char* expected;
  };
  const Case cases[] = {
      {"the root", 4, "D:\\"},
      {"a directory of the root", 5, "D:\\DOS\\"},
      {"the last record", 7, "D:\\SRC\\LIB\\"},
  };
  for (const Case& c : cases) {
    // The list opens at its top for each call, so the Downs are counted from the first drive and
    // not from the record chosen before.
    down(c.downs);
    pc.type("\r");
    EXPECT_EQ(pathSelector(tk, context, table), c.expected) << c.name;
  }
  pc.type("\x1B");
  EXPECT_EQ(pathSelector(tk, context, table), "") << "Escape";
  EXPECT_EQ(status.back(), "To select DRIVE or PATH, use UP/DOWN Arrow Keys and press ENTER");
  EXPECT_EQ(pc.video().rowText(3), std::string(80, ' ')) << "the screen is put back";
}

TEST_F(PathSelectorTest, OnePageGoldenScreen) {
  platform::VideoMemory shown;
  picture(shown);
  pc.type("\x1B");
  pathSelector(tk, context, table);
  EXPECT_TRUE(matchesGoldenScreen(shown, "path_selector_one_page"));
}

TEST_F(PathSelectorTest, TwoPagesWithTheirBars) {
  table.pageSize = 5;  // 4 drives + 4 records: entries 1-5 and 6-8
  EXPECT_EQ(selectorPageCount(table), 2);
  SelectorPage first = selectorPage(table, "D:", 0);
  EXPECT_EQ(first.title, " Drive D:  Pg. 1 of 2");
  // Five entries and the Next bar make 6 items; the second page has the Previous bar and the
  // remaining 3 entries, so 4.
  EXPECT_EQ(first.items.size(), 6u);
  EXPECT_EQ(first.items.back(), kNextBar);
  SelectorPage second = selectorPage(table, "D:", 1);
  EXPECT_EQ(second.title, " Drive D:  Pg. 2 of 2");
  EXPECT_EQ(second.items.front(), kPreviousBar);
  EXPECT_EQ(second.items.size(), 4u);
  EXPECT_EQ(kPreviousBar, "\x18\xB1\xB1\xB1\xB1\xB1\xB1 Previous \xB1\xB1\xB1\xB1\xB1\xB1\x18");
  EXPECT_EQ(kNextBar, "\x19\xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1 Next \xB1\xB1\xB1\xB1\xB1\xB1\xB1\xB1\x19");

  platform::VideoMemory pageOne, pageTwo;
  picture(pageOne);
  pc.extended(key::kEnd);
  pc.type("\r");  // the Next bar
  picture(pageTwo);
  // Page two opens on its Previous bar, so three Downs pass entries 6 and 7 and stop at 8.
  down(3);
  pc.type("\r");  // entry 8: LIB
  EXPECT_EQ(pathSelector(tk, context, table), "D:\\SRC\\LIB\\");
  EXPECT_TRUE(matchesGoldenScreen(pageOne, "path_selector_two_pages_1"));
  EXPECT_TRUE(matchesGoldenScreen(pageTwo, "path_selector_two_pages_2"));

  pc.extended(key::kEnd);
  pc.type("\r");  // Next
  pc.type("\r");  // Previous
  pc.type("\r");  // entry 1: drive A cannot be entered, the page stays
  pc.type("\x1B");
  // The list of messages is compared whole below, so those of the earlier call have to go first.
  messages.clear();
  EXPECT_EQ(pathSelector(tk, context, table), "");
  EXPECT_EQ(messages, std::vector<std::string>{"Disk in A: not ready.  Press any key to continue."})
      << "nothing is mapped to A:, and the user is told";
}

TEST_F(PathSelectorTest, ADriveEntryLoadsThatDrivesTree) {
  c.directory("WORK");
  down(2);
  pc.type("\r");  // [-C-]
  platform::VideoMemory shown;
  picture(shown);
  down(5);
  pc.type("\r");  // entry 6: C:\ is entry 5, then WORK before home (code order)
  const std::string path = pathSelector(tk, context, table);
  // Entering [-C-] replaced the tree in the caller's table, and it stays on C: after the selector
  // has returned.
  EXPECT_EQ(table.treeDrive, "C:");
  EXPECT_EQ(shown.rowText(3).substr(41, 28).find("Drive C:") != std::string::npos, true) << shown.rowText(3);
  EXPECT_EQ(path, "C:\\WORK\\");
}

TEST_F(PathSelectorTest, APathOverSixtySixCharactersIsRefused) {
  // With the closing backslash the full path has 3 + 6 * 11 = 69 characters, over the limit of 66;
  // its parent has 3 + 5 * 11 = 58 and is accepted.
  const std::string deep =
      "ABCDEFGHIJ/ABCDEFGHIJ/ABCDEFGHIJ/ABCDEFGHIJ/ABCDEFGHIJ/ABCDEFGHIJ";  // 3 + 66 characters
  d.directory(deep);
  // The table still holds the tree the constructor read, so it is read again to bring in the new
  // directories.
  table.force = true;
  getTree(tk, context, table, "D:");
  table.force = false;
  // Entries: 4 drives, D:\, the six ABCDEFGHIJ levels (6 to 11), DOS, SRC, LIB.
  down(10);
  pc.type("\r");  // the deepest record: refused
  pc.type("\r");  // the message's button; the list starts again at its top
  down(9);
  pc.type("\r");  // its parent: 3 + 55 characters
  EXPECT_EQ(pathSelector(tk, context, table),
            "D:\\ABCDEFGHIJ\\ABCDEFGHIJ\\ABCDEFGHIJ\\ABCDEFGHIJ\\ABCDEFGHIJ\\");
  EXPECT_TRUE(pc.scriptDone());
}

class PathsCommandsTest : public PathSelectorTest {
 protected:
  PathsCommandsTest() {
    // With profile 19 selected, items 1 and 2 store the path twice: in entry 19 and in an entry of
    // their own, 37 or 38.
    settings[program::setting::kSelectedProfile] = 19;
    strings.field(program::entry::kWorkingCopy, 3) = "XASM.EXE";
  }
  program::SettingsTable settings;
  program::StringTable strings;
};

TEST_F(PathsCommandsTest, StoresTheChosenPaths) {
  struct Case {
    int item;
    const char* keys;
    int entry, field;
    const char* expected;
  };
  // Every script chooses D:\DOS\ (five lines down), or leaves with Escape.
  const Case cases[] = {
      {1, "\r", 19, 2, "D:\\DOS\\"}, {1, "\r", 37, 2, "D:\\DOS\\"}, {2, "\r", 19, 4, "D:\\DOS\\"},
      {2, "\r", 38, 1, "D:\\DOS\\"}, {3, "\r", 42, 1, "D:\\DOS\\"}, {4, "\r", 43, 1, "D:\\DOS\\"},
      {3, "\x1B", 42, 1, ""},        {4, "\x1B", 43, 1, ""},
  };
  for (const Case& c : cases) {
    // Starting from an empty table keeps a path stored by an earlier case from bringing up the YES
    // / NO question, for which these scripts hold no key.
    strings = {};
    // An Escape case starts from a filled field, so the check sees what the command did to it and
    // not what the reset left.
    if (c.keys[0] == '\x1B') strings.field(c.entry, c.field) = "C:\\OLD\\";
    if (c.keys[0] == '\r') down(5);
    pc.type(c.keys);
    runPathsCommand(c.item, tk, settings, strings, context, table);
    EXPECT_EQ(strings.field(c.entry, c.field), c.expected) << "item " << c.item << " entry " << c.entry;
  }
}

TEST_F(PathsCommandsTest, AProfilePathIsReplacedOnlyAfterYes) {
  strings.field(program::entry::kFirstProfile, 4) = "C:\\SRC\\";
  down(5);
  pc.type("\r");
  // The profile's field 4 and the source entry's field 1 go together: NO leaves both alone here,
  // and YES in the next run changes both.
  pc.extended(key::kRight);  // NO
  pc.type("\r");
  runPathsCommand(2, tk, settings, strings, context, table);
  EXPECT_EQ(strings.field(program::entry::kFirstProfile, 4), "C:\\SRC\\");
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "");

  down(5);
  pc.type("\r\r");  // YES is the first button
  runPathsCommand(2, tk, settings, strings, context, table);
  EXPECT_EQ(strings.field(program::entry::kFirstProfile, 4), "D:\\DOS\\");
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "D:\\DOS\\");

  pc.type("\x1B");
  runPathsCommand(1, tk, settings, strings, context, table);
  EXPECT_EQ(strings.field(program::entry::kFirstProfile, 2), "") << "Escape changes nothing";
}

TEST_F(PathsCommandsTest, TheConfirmationBoxCutsLongLines) {
  strings.field(program::entry::kFirstProfile, 4) =
      "C:\\PROJECTS\\BOARDS\\ANOTHER-BOARD\\FIRMWARE\\RELEASE\\";  // 50 characters
  down(5);
  pc.type("\r");
  platform::VideoMemory box;
  // The copy is queued between the choice and the answer, so it is taken while the question is on
  // the screen.
  picture(box);
  pc.type("\r");
  runPathsCommand(2, tk, settings, strings, context, table);
  EXPECT_TRUE(matchesGoldenScreen(box, "path_selector_confirmation"));
  EXPECT_EQ(strings.field(program::entry::kFirstProfile, 4), "D:\\DOS\\");
}

TEST_F(PathsCommandsTest, ConfirmationLinesAreCutAtSeventy) {
  const std::string eighty(80, 'x');
  // 67 characters and three dots make 70; a line of exactly 70 passes uncut.
  EXPECT_EQ(fitConfirmationLine(eighty), std::string(67, 'x') + "...");
  EXPECT_EQ(fitConfirmationLine(std::string(70, 'y')), std::string(70, 'y'));
}

TEST_F(PathsCommandsTest, RefreshTreeReadsTheTreeDriveAgain) {
  d.directory("NEW");
  runPathsCommand(6, tk, settings, strings, context, table);
  // D:\, DOS, SRC, LIB and NEW make 5, as the root counts as a directory.
  EXPECT_EQ(table.directoryCount, 5);
  EXPECT_FALSE(table.force);
  // Without a tree drive the command falls back on the current drive and records it in the table.
  table.treeDrive.clear();
  runPathsCommand(6, tk, settings, strings, context, table);
  EXPECT_EQ(table.treeDrive, context.currentDrive);
}

}  // namespace
}  // namespace files
