/*
 * Checks how a profile is turned into the command line of an assembler. buildWorkingCopy walks the
 * profile's order letters and writes one piece per position into the working-copy entry, then
 * assembleCommandLine joins the pieces and puts the source names at the position held in field 10.
 * Both work on the same string table, so whatever a build does not write survives from the one
 * before, and several tests depend on that.
 */
#include "workflow/working_copy.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "tests/workflow/workflow_fixture.h"

namespace workflow {
namespace {

constexpr int kProfile = program::entry::kFirstProfile;  // profile 1

class WorkingCopyTest : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  WorkingCopyTest() {
    strings.field(kProfile, 1) = "6800 XASM";
    strings.field(kProfile, 2) = "C:\\ASM\\";
    strings.field(kProfile, 3) = "XASM.EXE";
    strings.field(program::entry::kSource, 1) = "C:\\WORK\\";
    strings.field(program::entry::kSource, 2) = "PROG.ASM";
    for (int s = 48; s <= 51; ++s) settings[s] = -1;
  }
  std::string& profileField(int f) { return strings.field(kProfile, f); }
  // The build must come first, because assembleCommandLine is given just the string table and
  // reads the pieces left there.
  std::string build() {
    buildWorkingCopy(context, 1);
    return assembleCommandLine(strings);
  }
};

// A pair holds the word for switch value 1 and, after a blank, the word for -1. "L NOL" gives L or
// NOL; "CRE" alone gives CRE or nothing.
struct BuildCase {
  const char* name;
  const char* order;
  const char* pairs[4];
  int switches[4];
  const char* additional;
  const char* extensions;
  const char* expected;
};

// A stands for the program, B for the source, C to F for the four pairs and G for the additional
// data. "ABGCDEF" with switches 1, -1, 1, -1 thus gives the program, PROG.ASM, "-", L, NOC and
// CRE, with nothing for S. A lower-case c is ignored, and a letter left out drops its piece even
// when the profile has text for it. Of the two cases with an extensions text, the one starting
// with R ends in a redirection to PROG.LST.
TEST_F(WorkingCopyTest, PiecesFollowTheOrderAndTheOptsSwitches) {
  const BuildCase cases[] = {
      {"listing on",
       "ABCDEFG",
       {"L NOL", "", "", ""},
       {1, -1, -1, -1},
       "",
       "",
       "C:\\ASM\\XASM.EXE PROG.ASM L "},
      {"listing off",
       "ABCDEFG",
       {"L NOL", "", "", ""},
       {-1, -1, -1, -1},
       "",
       "",
       "C:\\ASM\\XASM.EXE PROG.ASM NOL "},
      {"all pairs empty", "ABCDEFG", {"", "", "", ""}, {1, 1, 1, 1}, "", "", "C:\\ASM\\XASM.EXE PROG.ASM "},
      {"a missing second word passes nothing",
       "ABCDEFG",
       {"", "", "CRE", "S"},
       {1, 1, -1, 1},
       "",
       "",
       "C:\\ASM\\XASM.EXE PROG.ASM S "},
      {"the delivered profile",
       "ABGCDEF",
       {"L NOL", "C NOC", "CRE", "S"},
       {1, -1, 1, -1},
       "-",
       "R.S19.LST.S19PROG.ASM    S           ",
       "C:\\ASM\\XASM.EXE PROG.ASM - L NOC CRE > PROG.LST"},
      {"other letters and a short order give nothing",
       "AcB",
       {"L NOL", "", "", ""},
       {1, 1, 1, 1},
       "x",
       "",
       "C:\\ASM\\XASM.EXE PROG.ASM"},
      {"additional data expanded",
       "AGB",
       {"", "", "", ""},
       {1, 1, 1, 1},
       "-o %O. %S",
       " .OBJ.LST.HEX",
       "C:\\ASM\\XASM.EXE -o PROG PROG.ASM"},
  };
  // The table outlives each round, so every profile field and switch that varies is written again,
  // empty ones included.
  for (const BuildCase& c : cases) {
    profileField(10) = c.order;
    for (int k = 0; k < 4; ++k) {
      profileField(5 + k) = c.pairs[k];
      settings[program::setting::kFirstSwitch + k] = static_cast<std::int16_t>(c.switches[k]);
    }
    profileField(9) = c.additional;
    profileField(11) = c.extensions;
    EXPECT_EQ(build(), c.expected) << c.name;
    EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 1), "6800 XASM") << c.name;
  }
}

// The piece at position p of the order goes to field p + 2. In "ACBDEFG" the B is third, so field
// 10 becomes " 5", the number padded to two characters.
TEST_F(WorkingCopyTest, AnOrderWithoutBKeepsThePreviousSourcePosition) {
  profileField(10) = "ACBDEFG";
  buildWorkingCopy(context, 1);
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 10), " 5");
  // Without a B nothing writes field 10, and the 5 of the previous build remains.
  profileField(10) = "ACDEFG";
  buildWorkingCopy(context, 1);
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 10), " 5");
  profileField(10) = "";
  strings.field(program::entry::kWorkingCopy, 4) = "kept";
  buildWorkingCopy(context, 1);
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 4), "kept")
      << "an empty order leaves the pieces alone";
}

TEST_F(WorkingCopyTest, AnIllegalAdditionalDataStopsTheBuildThere) {
  // %N lies inside the profile designators' text but is none of them.
  profileField(10) = "AGB";
  profileField(9) = "%N";
  // Marks left in the fields that a finished build would overwrite. With "AGB", A fills field 3
  // and G stops the build, so B reaches neither field 5 nor field 10.
  strings.field(program::entry::kWorkingCopy, 5) = "old";
  strings.field(program::entry::kWorkingCopy, 10) = " 9";
  // Answers the wait of the error message; it has to be queued before the build begins.
  answer("x");
  buildWorkingCopy(context, 1);
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 3), "XASM.EXE");
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 5), "old");
  EXPECT_EQ(strings.field(program::entry::kWorkingCopy, 10), " 9");
}

// The working copy is written by hand here, so the joining is tested without a build. Field 10 is
// "4": the names go between the program in field 3 and the option in field 5, and the two names
// are passed on together.
TEST_F(WorkingCopyTest, TheSourceNamesGoWhereFieldTenSays) {
  strings.field(program::entry::kWorkingCopy, 2) = "C:\\ASM\\";
  strings.field(program::entry::kWorkingCopy, 3) = "XASM.EXE";
  strings.field(program::entry::kWorkingCopy, 5) = " -L";
  strings.field(program::entry::kWorkingCopy, 10) = "4";
  strings.field(program::entry::kSource, 2) = "MAIN.ASM IO.ASM";
  EXPECT_EQ(assembleCommandLine(strings), "C:\\ASM\\XASM.EXE MAIN.ASM IO.ASM -L");
}

}  // namespace
}  // namespace workflow
