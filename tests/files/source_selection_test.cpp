// Select source files: tagging, the eight-file limit, the ordering pop-up
// and its KEEP / REORDER / RESELECT box, the first-file mark, and File >
// "Select Existing Source File(s)...".
#include "files/source_selection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "files/derived_names.h"
#include "program/table_numbers.h"
#include "tests/files/file_fixture.h"
#include "tests/ui/golden_screen.h"
#include "tests/ui/widget_bench.h"

namespace files {
namespace {

using ui::test::kDown;
using ui::test::kEnter;
using ui::test::kEsc;
// Scripts whole runs of source selection over nine .ASM files and checks what they leave in the
// string table. The keys pass through a chain of widgets: the tagging list, a box when no file or
// more than eight are tagged, the ordering pop-up for several files, and the KEEP / REORDER /
// RESELECT box. A run that ends with files chosen puts their names in field 2 of the source entry
// and a 13-character mark in field 11 of the profile. Keys and screen copies are queued before the
// call, so one key too many or too few shifts the widgets after it.
constexpr int kRight = ui::kExtendedKey + platform::key::kRight;
constexpr int kSpace = ' ';
constexpr int kProfile = program::entry::kFirstProfile;
// A blank and three extensions of four characters make 13, so the first-file mark starts at
// character 14.
constexpr const char* kExtensions = " .S19.LST.S19";

class SourceSelectionTest : public FileFixture, public ::testing::Test {
 protected:
  SourceSelectionTest() {
    tk.statusLine = [this](std::string_view message, ui::StatusMode mode) {
      statuses.emplace_back(message, ui::modeNumber(mode));
    };
    for (const char* name : {"A.ASM", "B.ASM", "C.ASM", "D.ASM", "E.ASM", "F.ASM", "G.ASM", "H.ASM", "I.ASM"})
      c.file(std::string("SRC/") + name);
    c.file("SRC/my file.asm");  // a blank-separated source list cannot hold it
    // A dot file, a read-only file and a .txt file lie beside the nine; the list the tests expect
    // runs from A.ASM to I.ASM.
    c.file("SRC/.hidden.asm");
    ::chmod(c.file("SRC/locked.asm").c_str(), 0444);
    c.file("SRC/notes.txt");
    settings[program::setting::kSelectedProfile] = kProfile;
    settings[program::setting::kStatusLineShown] = 1;
    strings.field(program::entry::kSource, 1) = "C:\\SRC\\";
    strings.field(program::entry::kSource, 2) = "OLD.ASM";
    // The stored filter is padded to 12 characters. The blanks must not spoil the match, and
    // letter case does not count either: prog.asm is found with this filter further down.
    strings.field(program::entry::kSource, 3) = "*.ASM       ";
    strings.field(kProfile, 11) = kExtensions;
    for (int row = 1; row <= pc.video().rows(); ++row)
      for (int col = 1; col <= pc.video().columns(); ++col) pc.video().put(row, col, '.', 0x07);
  }

  void press(const std::vector<int>& keys) {
    for (const int key : keys) {
      // Codes from ui::kExtendedKey up carry an extended key as an offset, which is taken off
      // again; the others are sent as one character.
      if (key >= ui::kExtendedKey)
        pc.extended(static_cast<std::uint8_t>(key - ui::kExtendedKey));
      else
        pc.type(std::string(1, static_cast<char>(key)));
    }
  }
  void picture(platform::VideoMemory& into) {
    for (int n = 0; n < 3; ++n) pc.pause(0);
    pc.step([&into](platform::HeadlessPc& p) { into = p.video(); });
  }
  void select() {
    // A selection that wants more keys than were queued throws ScriptExhausted; caught here, it
    // becomes a failure and the checks after it still run. scriptDone covers the opposite, keys
    // that were not read.
    try {
      selectSourceFiles(sources);
    } catch (const platform::ScriptExhausted&) {
      ADD_FAILURE() << "the selection was still waiting when the keys ran out";
    }
    EXPECT_TRUE(pc.scriptDone()) << "keys left over";
  }
  int shown(std::string_view message, int mode) const {
    return static_cast<int>(
        std::count(statuses.begin(), statuses.end(), std::make_pair(std::string(message), mode)));
  }
  // The menu arrays as the environment wires them: loading the main set
  // works out the derived names.
  void wireMainSet(ui::MenuArrays& menus) {
    menus.mainSetPassed = [this](ui::MenuArrays& loaded) { updateDerivedNames(strings, loaded, context); };
  }
  // substr throws when the field has fewer than 13 characters; kExtensions alone has exactly 13
  // and gives an empty mark.
  std::string firstFileMark() const { return strings.field(kProfile, 11).substr(13, 13); }

  ui::Toolkit tk{pc};
  program::SettingsTable settings;
  program::StringTable strings;
  SourceContext sources{tk, settings, strings, context};
  std::vector<std::pair<std::string, int>> statuses;
};

// Space tags the current file and moves to the next, so n Spaces tag the first n files; then holds
// the keys that follow, Enter by default.
std::vector<int> spaces(int n, std::vector<int> then = {kEnter}) {
  std::vector<int> keys(static_cast<std::size_t>(n), kSpace);
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

TEST_F(SourceSelectionTest, TaggingSetsTheCurrentSourceFiles) {
  // The list: A.ASM .. I.ASM, each widget's keys in turn.
  struct Case {
    const char* name;
    std::vector<std::vector<int>> widgets;
    std::string names;  // entry 38 field 2 afterwards
    std::string mark;   // characters 14 to 26 of the profile's field 11, empty when untouched
    int boxes;          // acknowledgement boxes shown
  };
  // In the REORDER case A, B and C are tagged and two Downs put C first, giving C A B; the second
  // pop-up works on that order, so one Down picks A and gives A C B. In the case of nine, the
  // Enter after the Spaces leaves the list and brings the box; the three Enters after it answer
  // the box, the pop-up and KEEP.
  const Case cases[] = {
      {"one file", {{kDown, kSpace, kEnter}}, "B.ASM", "B.ASM       S", 0},
      {"nothing tagged", {{kEnter}, {kEnter}}, "OLD.ASM", "", 1},
      {"Escape in the list", {{kSpace, kEsc}, {kEnter}}, "OLD.ASM", "", 1},
      {"two files, the second put first",
       {spaces(2), {kDown, kEnter}, {kEnter}},
       "B.ASM A.ASM",
       "B.ASM       M",
       0},
      {"Escape in the pop-up keeps the order",
       {spaces(2), {kEsc}, {kEnter}},
       "A.ASM B.ASM",
       "A.ASM       M",
       0},
      {"REORDER asks again",
       {spaces(3), {kDown, kDown, kEnter}, {kRight, kEnter}, {kDown, kEnter}, {kEnter}},
       "A.ASM C.ASM B.ASM",
       "A.ASM       M",
       0},
      {"RESELECT starts afresh",
       {spaces(2), {kEnter}, {kRight, kRight, kEnter}, {kDown, kDown, kSpace, kEnter}},
       "C.ASM",
       "C.ASM       S",
       0},
      {"nine tagged: the first eight in list order",
       {spaces(9), {kEnter}, {kEnter}, {kEnter}},
       "A.ASM B.ASM C.ASM D.ASM E.ASM F.ASM G.ASM H.ASM",
       "A.ASM       M",
       1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The cases share one string table and one list of statuses, and a leftover name or box
    // message would be counted in the next case.
    strings.field(program::entry::kSource, 2) = "OLD.ASM";
    strings.field(kProfile, 11) = kExtensions;
    statuses.clear();
    for (const std::vector<int>& keys : k.widgets) press(keys);
    select();
    EXPECT_EQ(strings.field(program::entry::kSource, 2), k.names);
    if (k.mark.empty()) {
      EXPECT_EQ(strings.field(kProfile, 11), kExtensions);
    } else {
      // 13 characters of extensions, 12 for the name, 1 for S or M and 9 blanks make 35.
      EXPECT_EQ(strings.field(kProfile, 11).size(), 35u);
      EXPECT_EQ(strings.field(kProfile, 11).substr(0, 13), kExtensions) << "the extensions stay";
      EXPECT_EQ(firstFileMark(), k.mark);
    }
    EXPECT_EQ(shown("Press ENTER", 3), k.boxes);
    EXPECT_EQ(statuses.back(), std::make_pair(std::string(), 0)) << "the status line is redrawn";
  }
}

TEST_F(SourceSelectionTest, NoMatchingFileListsNoFiles) {
  strings.field(program::entry::kSource, 3) = "*.XYZ";
  press({kSpace, kEnter});  // tagging the "No Files" entry changes nothing
  select();
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "OLD.ASM");
  EXPECT_EQ(shown("Press ENTER", 3), 0);

  press({kEnter, kEnter});  // nothing tagged: the box
  select();
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "OLD.ASM");
  // statuses is not cleared between the two runs, so this 1 counts both; the first run added none.
  EXPECT_EQ(shown("Press ENTER", 3), 1);
}

TEST_F(SourceSelectionTest, TheSeveralFilesMarkDoesNotDependOnTheStatusLine) {
  settings[program::setting::kStatusLineShown] = -1;
  press(spaces(2));
  press({kDown, kEnter});
  press({kEnter});
  select();
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "B.ASM A.ASM");
  EXPECT_EQ(firstFileMark(), "B.ASM       M");
  EXPECT_EQ(shown("", 0), 0) << "a hidden status line is not redrawn";
}

TEST_F(SourceSelectionTest, DefaultsAndLongNames) {
  strings.field(program::entry::kSource, 1) = "";
  strings.field(program::entry::kSource, 3) = std::string(12, ' ');
  c.file("home/a-rather-long-name.asm");
  context.currentDrive = "C:";
  // The source directory becomes C:\, the filter *.*; C:\ holds only "home" and SRC.
  press({kEnter, kEnter});
  select();
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "C:\\");
  EXPECT_EQ(strings.field(program::entry::kSource, 3), "*.*");

  strings.field(program::entry::kSource, 1) = "C:\\home\\";
  // The filter is still *.* from the first run. Field 2 keeps the long name whole, while the mark
  // cuts it to 12 characters before the S.
  press({kSpace, kEnter});
  select();
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "a-rather-long-name.asm");
  EXPECT_EQ(firstFileMark(), "a-rather-lonS") << "the mark keeps its 12 cells";
}

TEST_F(SourceSelectionTest, Screens) {
  platform::VideoMemory tagging, ordering, tooMany, confirm;
  picture(tagging);
  // spaces(9) ends with Enter, so the box about too many files is up when the next copy is taken.
  press(spaces(9));
  picture(tooMany);
  press({kEnter});
  picture(ordering);
  press({kDown, kEnter});
  picture(confirm);
  press({kEnter});
  select();
  EXPECT_TRUE(matchesGoldenScreen(tagging, "source_selection_tagging"));
  EXPECT_TRUE(matchesGoldenScreen(tooMany, "source_selection_too_many"));
  EXPECT_TRUE(matchesGoldenScreen(ordering, "source_selection_ordering"));
  EXPECT_TRUE(matchesGoldenScreen(confirm, "source_selection_confirm"));
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "B.ASM A.ASM C.ASM D.ASM E.ASM F.ASM G.ASM H.ASM");
}

TEST_F(SourceSelectionTest, SelectExistingSourceFilesFollowsTheProfileAndDerivesNames) {
  c.file("WORK/prog.asm");
  // prog.LST exists and no prog.S19 is made, which is what the two itemEnabled checks below tell
  // apart.
  c.file("WORK/prog.LST");
  strings.field(kProfile, 4) = "C:\\WORK\\";
  strings.field(program::entry::kWorkingCopy, 11) = kExtensions;
  ui::MenuArrays menus;
  // This must come before the selection: the list and object names checked below are filled in
  // when the main set is loaded and the hook runs.
  wireMainSet(menus);
  press({kSpace, kEnter});
  try {
    selectExistingSourceFiles(sources, menus);
  } catch (const platform::ScriptExhausted&) {
    ADD_FAILURE() << "the selection was still waiting when the keys ran out";
  }
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "C:\\WORK\\");
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "prog.asm");
  EXPECT_EQ(strings.field(program::entry::kList, 2), "prog.LST");
  EXPECT_EQ(strings.field(program::entry::kObject, 3), "prog.S19");
  EXPECT_EQ(menus.menuSet, ui::kMainSet);
  EXPECT_EQ(menus.itemEnabled[program::menu::kEdit][kListFileItem], 1);
  EXPECT_EQ(menus.itemEnabled[program::menu::kEdit][kOutputFileItem], 0);
}

TEST_F(SourceSelectionTest, ALargeDirectoryListsEveryFile) {
  // The numbers 100 to 249 have three digits, so name order is number order and End lands on
  // F249.ASM, the last of 150.
  for (int k = 100; k < 250; ++k) c.file("BIG/F" + std::to_string(k) + ".ASM");
  strings.field(program::entry::kSource, 1) = "C:\\BIG\\";
  press({ui::test::kEnd, kSpace, kEnter});
  select();
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "F249.ASM");
}

TEST_F(SourceSelectionTest, AProfileWithoutASourceDirectoryKeepsTheOneInUse) {
  ui::MenuArrays menus;
  wireMainSet(menus);
  strings.field(kProfile, 4) = "";
  press({kSpace, kEnter});
  selectExistingSourceFiles(sources, menus);
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "C:\\SRC\\");
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "A.ASM");
}

TEST(SourceSelectionPieces, TitleMarkAndOrder) {
  // A title is 15 characters wide: the filter is centred, an odd blank goes to the right (AB has 6
  // before and 7 after), and a longer filter is cut.
  const std::pair<const char*, const char*> titles[] = {
      {"*.*", "      *.*      "},   {"*.ASM", "     *.ASM     "}, {"PROG?.ASM", "   PROG?.ASM   "},
      {"*.S19", "     *.S19     "}, {"AB", "      AB       "},    {"A-VERY-LONG-FILTER", "A-VERY-LONG-FIL"}};
  for (const auto& [filter, title] : titles) EXPECT_EQ(taggingTitle(filter), title) << filter;

  std::string field;
  markFirstSource(field, "", 'S');
  EXPECT_EQ(field, std::string(35, ' ')) << "an empty name only pads";
  // This field has 13 + 24 = 37 characters, more than the 35 that padding reaches: the mark
  // overwrites characters 14 to 26 in place and the last 11 blanks stay.
  field = " .OBJ.LST.HEX" + std::string(24, ' ');
  markFirstSource(field, "MAIN.ASM", 'M');
  EXPECT_EQ(field, " .OBJ.LST.HEXMAIN.ASM    M" + std::string(11, ' '));

  const std::vector<std::string> names = {"A", "B", "C", "D"};
  // The position counts from 1: 3 moves C to the front, and the other names keep their order.
  EXPECT_EQ(withFirst(names, 3), (std::vector<std::string>{"C", "A", "B", "D"}));
  EXPECT_EQ(withFirst(names, 1), names);
  EXPECT_EQ(withFirst(names, 0), names) << "a cancelled pop-up keeps the order";
}

}  // namespace
}  // namespace files
