// MOVE in the profile editor on a temporary home directory: the records
// close up behind the moved one, the profile files are renamed with their
// records, and the moved profile ends up selected.
#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "tests/workflow/menu_editor_fixture.h"
#include "workflow/profile_file.h"
#include "workflow/profile_record.h"

namespace workflow {
namespace {

using platform::key::kDown;
using platform::key::kUp;

class MenuEditorMove : public testing::MenuEditorFixture, public ::testing::Test {
 protected:
  MenuEditorMove() {
    for (int n = 1; n <= 6; ++n) setProfile(n, {"P" + std::to_string(n), "C:\\BIN\\", "XASM.EXE"});
    // Profiles 2 to 5 have files, each told apart by its first utility.
    for (int n = 2; n <= 5; ++n) {
      program::StringTable own = strings;
      own.field(1, 1) = "FROM U0" + std::to_string(n);
      c.file(fileName(n), profileFileText(settings, own));
    }
  }
  static std::string fileName(int n) { return "KORVIDAN.U0" + std::to_string(n); }
  // The first utility title stored in a profile file.
  std::string fileMark(int n) {
    program::SettingsTable s;
    program::StringTable t;
    readProfileText(c.read(fileName(n)), s, t);
    return t.field(1, 1);
  }
  void moves(int downs, int ups) {
    pc.type("m");
    for (int k = 0; k < downs; ++k) key(kDown);
    pc.type("\r");
    for (int k = 0; k < ups; ++k) key(kUp);
    pc.type("\r");
  }
};

TEST_F(MenuEditorMove, ProfileFiveToPositionTwo) {
  moves(4, 3);  // the first list starts at the selected profile 1, the second at 5
  look([this] { EXPECT_TRUE(shows(2, "MENU POSITION:  02")); });
  pc.type("x");
  editCpuMcuMenu(context);

  const char* const titles[] = {"P1", "P5", "P2", "P3", "P4", "P6"};
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(strings.field(profileEntry(n), 1), titles[n - 1]) << "position " << n;
  const char* const marks[] = {"FROM U05", "FROM U02", "FROM U03", "FROM U04"};
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(fileMark(n), marks[n - 2]) << fileName(n);
  EXPECT_FALSE(c.exists("KORVIDAN.U99"));
  // The moved profile is the selected one, with its own context.
  EXPECT_EQ(settings[program::setting::kSelectedProfile], 20);
  EXPECT_EQ(settings[program::setting::kProfileSlotBase + 1], -2);
  EXPECT_EQ(settings[program::setting::kProfileSlotBase + 2], 2);
  EXPECT_EQ(strings.field(1, 1), "FROM U05");
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 1), "P5");
}

TEST_F(MenuEditorMove, ProfileTwoToPositionFive) {
  pc.type("m");
  key(kDown);
  pc.type("\r");
  for (int k = 0; k < 3; ++k) key(kDown);
  pc.type("\r");
  pc.type("x");
  editCpuMcuMenu(context);
  const char* const titles[] = {"P1", "P3", "P4", "P5", "P2", "P6"};
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(strings.field(profileEntry(n), 1), titles[n - 1]) << "position " << n;
  const char* const marks[] = {"FROM U03", "FROM U04", "FROM U05", "FROM U02"};
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(fileMark(n), marks[n - 2]) << fileName(n);
  EXPECT_EQ(settings[program::setting::kSelectedProfile], 23);
}

TEST_F(MenuEditorMove, EscapeInEitherListChangesNothing) {
  for (const char* script : {"m\x1B", "m\r\x1B"}) {
    pc.type(script);
    pc.type("x");
    editCpuMcuMenu(context);
    for (int n = 1; n <= 6; ++n)
      EXPECT_EQ(strings.field(profileEntry(n), 1), "P" + std::to_string(n)) << script;
    EXPECT_EQ(settings[program::setting::kSelectedProfile], 19) << script;
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(fileMark(n), "FROM U0" + std::to_string(n)) << script;
  }
}

TEST_F(MenuEditorMove, UtilitiesMoveWithoutFiles) {
  pc.type("m");
  pc.type("\r");  // utility 1
  for (int k = 0; k < 3; ++k) key(kDown);
  pc.type("\r");  // to position 4
  pc.type("x");
  editUtilitiesMenu(context);
  EXPECT_EQ(strings.field(3, 1), "LIST DIR");
  EXPECT_EQ(strings.field(4, 1), "S19 TO BUFFALO");
  EXPECT_EQ(strings.field(1, 1), "");
  EXPECT_EQ(settings[program::setting::kSelectedProfile], 19);
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(fileMark(n), "FROM U0" + std::to_string(n));
}

}  // namespace
}  // namespace workflow
