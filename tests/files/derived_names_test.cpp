// Update derived names: the list, object and output names that follow the
// first source file, and the Edit items that follow those files.
#include "files/derived_names.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "tests/files/file_fixture.h"

namespace files {
namespace {

// Extensions sit in fixed slots of four characters after one leading character: object, then list,
// then output. In " .OBJ.LST.HEX" they are characters 1-4, 5-8 and 9-12, counted from 0.
constexpr const char* kS19Profile = " .S19.LST.S19";

TEST(DeriveNames, FollowTheFirstSourceFileAndTheExtensions) {
  struct Case {
    const char* sources;
    const char* extensions;
    DerivedNames expected;  // object, list, output
  };
  // The short " .   .LST" has no third slot, so its output name is the bare stem, as is the object
  // name from the lone dot. In the last case the leading R and the text behind the third slot
  // change nothing.
  const Case cases[] = {
      {"prog.asm", kS19Profile, {"prog.S19", "prog.LST", "prog.S19"}},
      {"main.asm io.asm", " .OBJ.LST.HEX", {"main.OBJ", "main.LST", "main.HEX"}},
      {"PROG", kS19Profile, {"", "", ""}},     // no dot: no stem
      {".hidden", kS19Profile, {"", "", ""}},  // a name that is all extension
      {"", kS19Profile, {"", "", ""}},
      {"prog.asm", "", {"prog", "prog", "prog"}},               // an empty field 11: no extensions
      {"prog.asm", " .   .LST", {"prog", "prog.LST", "prog"}},  // a lone dot is dropped
      {"prog.asm", "R.S19.LST.S19 PROG.ASM     S", {"prog.S19", "prog.LST", "prog.S19"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(deriveNames(c.sources, c.extensions), c.expected)
        << "sources \"" << c.sources << "\", extensions \"" << c.extensions << "\"";
  }
}

class DerivedNamesTest : public FileFixture, public ::testing::Test {
 protected:
  DerivedNamesTest() {
    // Field 11 of the working copy holds the extensions, field 1 of the source entry the directory
    // in which the files are looked for.
    strings.field(program::entry::kWorkingCopy, 11) = kS19Profile;
    strings.field(program::entry::kSource, 1) = "C:\\SRC\\";
    c.file("SRC/prog.asm");
  }
  program::StringTable strings;
  ui::MenuArrays menus;
};

TEST_F(DerivedNamesTest, EditItemsFollowTheFilesInTheSourceDirectory) {
  struct Case {
    const char* name;
    const char* sources;
    std::vector<const char*> files;  // made in C:\SRC before the update
    int listEnabled;
    int outputEnabled;
  };
  const Case cases[] = {
      {"neither file yet", "prog.asm", {}, 0, 0},
      {"the list file", "prog.asm", {"SRC/PROG.LST"}, 1, 0},
      {"the object file, found whatever its case", "prog.asm", {"SRC/prog.s19"}, 0, 1},
      {"both", "prog.asm", {"SRC/prog.LST", "SRC/prog.S19"}, 1, 1},
      {"files elsewhere do not count", "prog.asm", {"prog.LST", "SRC/LIB/prog.S19"}, 0, 0},
      {"no stem: empty names never enable, whatever the directory holds", "PROG", {"SRC/other.LST"}, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A new tree per case keeps files made for one case from enabling items in the next. The
    // strings and menus are the fixture's and carry over, so the loop sets again the fields it
    // depends on.
    testing_support::TempTree fresh;  // a clean C: per case
    platform::dos::DriveMap map;
    map.drives['C' - 'A'] = fresh.path();
    platform::dos::Drives caseDrives(map, fresh.directory("home"));
    FileContext caseContext{caseDrives, errors, "C:\\home", 3, "C:"};
    fresh.file("SRC/prog.asm");
    for (const char* f : k.files) fresh.file(f);
    // -7 is neither of the expected values, so an update that left an item alone would be noticed
    // even where 0 is expected.
    menus.itemEnabled[program::menu::kEdit][kListFileItem] = -7;
    menus.itemEnabled[program::menu::kEdit][kOutputFileItem] = -7;
    strings.field(program::entry::kSource, 2) = k.sources;
    updateDerivedNames(strings, menus, caseContext);
    EXPECT_EQ(menus.itemEnabled[program::menu::kEdit][kListFileItem], k.listEnabled);
    EXPECT_EQ(menus.itemEnabled[program::menu::kEdit][kOutputFileItem], k.outputEnabled);
  }
}

TEST_F(DerivedNamesTest, NamesGoToEntries39And40) {
  strings.field(program::entry::kSource, 2) = "prog.asm io.asm";
  updateDerivedNames(strings, menus, context);
  EXPECT_EQ(strings.field(program::entry::kObject, 2), "prog.S19");
  EXPECT_EQ(strings.field(program::entry::kList, 2), "prog.LST");
  EXPECT_EQ(strings.field(program::entry::kObject, 3), "prog.S19");

  menus.menuSet = ui::kCommSet;  // menu 2 is not the Edit menu there
  // These values are the opposite of what the files call for: there is no list file but its item
  // is on, and prog.S19 is made while its item is still off. Both staying so shows that the update
  // leaves the items alone in this set.
  menus.itemEnabled[program::menu::kEdit][kListFileItem] = 1;
  c.file("SRC/prog.S19");
  updateDerivedNames(strings, menus, context);
  EXPECT_EQ(menus.itemEnabled[program::menu::kEdit][kListFileItem], 1);
  EXPECT_EQ(menus.itemEnabled[program::menu::kEdit][kOutputFileItem], 0);

  menus.menuSet = ui::kMainSet;
  // A source without a dot has no stem, so the names from the earlier update must be cleared, not
  // kept.
  strings.field(program::entry::kSource, 2) = "NOEXT";
  updateDerivedNames(strings, menus, context);
  EXPECT_EQ(strings.field(program::entry::kObject, 2), "");
  EXPECT_EQ(strings.field(program::entry::kList, 2), "");
  EXPECT_EQ(strings.field(program::entry::kObject, 3), "");
}

}  // namespace
}  // namespace files
