#include "workflow/template_expansion.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/designators.h"

namespace workflow {
namespace {

constexpr int kUtility = program::entry::kFirstUtility;
constexpr int kProfile = program::entry::kFirstProfile;

class TemplateExpansionTest : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  // The base fixture is built first, so its string table is ready to be filled here. Tests that
  // need other names overwrite single fields.
  TemplateExpansionTest() {
    strings.field(kUtility, 1) = "MY TOOL";
    strings.field(program::entry::kSource, 1) = "C:\\WORK\\";
    strings.field(program::entry::kSource, 2) = "PROG.ASM";
    strings.field(program::entry::kList, 2) = "PROG.LST";
    strings.field(program::entry::kObject, 2) = "PROG.S19";
  }
};

// The sources go into the name field of the source entry before each expansion, and the record
// decides whether utility or profile rules apply.
struct ExpansionCase {
  const char* text;
  int record;
  const char* sources;
  const char* expected;
};

TEST_F(TemplateExpansionTest, DesignatorsBecomeNamesAndWordsKeepTheirOrder) {
  // Each word that remains gets one blank in front, and letters after a percent sign may be in
  // either case. With two sources, %S gives both, but a form with an extension uses the first
  // only: %\S.LST on "A.ASM B.ASM" gives C:\WORK\A.LST.
  const ExpansionCase cases[] = {
      {"%s.lst", kUtility, "PROG.ASM", " PROG.LST"},
      {"%S.", kUtility, "PROG.ASM", " PROG"},
      {"%S", kUtility, "A.ASM B.ASM", " A.ASM B.ASM"},
      {"%\\S", kUtility, "A.ASM B.ASM", " C:\\WORK\\A.ASM B.ASM"},
      {"%\\S.LST", kUtility, "A.ASM B.ASM", " C:\\WORK\\A.LST"},
      {"%%x", kUtility, "PROG.ASM", " %X"},
      {"-a %L  %O -z", kUtility, "PROG.ASM", " -a PROG.LST PROG.S19 -z"},
      {"%\\O", kUtility, "PROG.ASM", " C:\\WORK\\PROG.S19"},
      {"%S.LST", kUtility, "PROG", " PROG.LST"},  // a name without a dot is all stem
      {"", kUtility, "PROG.ASM", ""},
      // A profile keeps %L and %O forms and drops the designators it may not use.
      {"%S %P %F %L -x", kProfile, "PROG.ASM", " PROG.LST -x"},
      {"%O. %L.", kProfile, "PROG.ASM", " PROG PROG"},
      {"%L.LIS %O", kProfile, "PROG.ASM", " PROG.S19"},
  };
  for (const ExpansionCase& c : cases) {
    strings.field(program::entry::kSource, 2) = c.sources;
    // A fresh string for each case, since the expansion overwrites it.
    std::string text = c.text;
    EXPECT_TRUE(expandParameterText(context, text, c.record)) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST_F(TemplateExpansionTest, RunFlagsAreSetAndLeaveNothingInTheLine) {
  std::string text = "%W -q %LM";
  ASSERT_TRUE(expandParameterText(context, text, kUtility));
  EXPECT_EQ(text, " -q");
  EXPECT_EQ(run.pauseFlag, -1);
  EXPECT_TRUE(liteMode);
  // Lite mode stays on from the expansion before until %nm turns it off.
  text = "%nm";
  ASSERT_TRUE(expandParameterText(context, text, kUtility));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(liteMode);
}

TEST_F(TemplateExpansionTest, AnUndefinedDesignatorFailsWithTheRecordsTitle) {
  std::string shown;
  // Queued ahead of the answering key, so row 25 is copied while the message is still on it.
  pc.step([&](platform::HeadlessPc& p) { shown = p.video().rowText(25); });
  answer("x");
  std::string text = "-a %Q";
  EXPECT_FALSE(expandParameterText(context, text, kUtility));
  // A failed expansion leaves the template as it was, without the words already handled.
  EXPECT_EQ(text, "-a %Q");
  EXPECT_NE(shown.find("Illegal parameter in:  \"MY TOOL\".  Press ANY KEY to continue."), std::string::npos)
      << shown;
}

TEST_F(TemplateExpansionTest, PickedPathsAreCutInTheFileName) {
  // The dot in the directory V1.2 must not be taken for the start of an extension.
  EXPECT_EQ(withoutExtension("C:\\V1.2\\PROG.ASM"), "C:\\V1.2\\PROG");
  EXPECT_EQ(withoutExtension("C:\\WORK\\PROG"), "C:\\WORK\\PROG");
  // A stem ends at the first dot of the name, not at the last.
  EXPECT_EQ(stemOf("PROG.TAR.GZ"), "PROG");
}

TEST_F(TemplateExpansionTest, DescriptionLabelsWordsAndListsFlagsAtTheRightEdge) {
  const ParameterDescription d = describeParameters(context, "%W %LM /x", kUtility, "EDIT.COM");
  EXPECT_TRUE(d.valid);
  ASSERT_EQ(d.line.size(), 80u);
  // The text takes 11 columns and the flags with their leading blank 14, so 55 blanks push the
  // flags to the right edge.
  EXPECT_EQ(d.line, "EDIT.COM /x" + std::string(80 - 11 - 14, ' ') + " [Pause, Lite]");
  EXPECT_EQ(run.pauseFlag, 0) << "describing runs nothing";

  // Designators that would ask the user appear as labels here, so a preview needs no keys.
  const ParameterDescription labels = describeParameters(context, "%F.ASM %P %s.lst", kUtility, "X.EXE");
  EXPECT_EQ(labels.line.substr(0, 38), "X.EXE (Selected) (Prompted) PROG.LST  ");

  const ParameterDescription profile = describeParameters(context, "%S %NM", kProfile, "XASM.EXE");
  EXPECT_EQ(profile.line.substr(0, 12), "XASM.EXE %S ") << "a profile's words are shown unexpanded";
  EXPECT_EQ(profile.line.substr(80 - 9), " [Normal]");
}

TEST_F(TemplateExpansionTest, DescriptionReportsTheFirstInvalidWordAndItsColumn) {
  const ParameterDescription d = describeParameters(context, "/a %Q %Z", kUtility, "T.EXE");
  EXPECT_FALSE(d.valid);
  EXPECT_EQ(d.invalidWord, "%Q");
  // Columns count from 1: "/a" and a blank fill the first three. The second bad word, %Z, is not
  // reported.
  EXPECT_EQ(d.invalidColumn, 4);
}

TEST_F(TemplateExpansionTest, FlagsOverlappingTheDescriptionCutItWithDots) {
  const std::string prefix(75, 'P');
  const ParameterDescription d = describeParameters(context, "%W", kUtility, prefix);
  // The 75 characters and the 8 of " [Pause]" exceed 80. The text is cut to 69, and three dots
  // mark the cut: 69 + 3 + 8 = 80.
  EXPECT_EQ(d.line, std::string(80 - 8 - 3, 'P') + "... [Pause]");
}

}  // namespace
}  // namespace workflow

namespace workflow {
namespace {

class AskingDesignatorTest : public TemplateExpansionTest {};

TEST_F(AskingDesignatorTest, PromptedTextComesFromTheParameterBox) {
  strings.field(kUtility, 4) = "SRECCONV";
  strings.field(kUtility, 5) = "EXE";
  std::string boxRow;
  // Copies row 3 while the parameter box is open; its title joins the name and extension fields
  // with a dot.
  pc.step([&](platform::HeadlessPc& p) { boxRow = p.video().rowText(3); });
  answer("-v\r");
  std::string text = "%P %S";
  ASSERT_TRUE(expandParameterText(context, text, kUtility));
  EXPECT_EQ(text, " -v PROG.ASM");
  EXPECT_NE(boxRow.find("SRECCONV.EXE"), std::string::npos) << boxRow;

  // Escape discards the text typed before it, and the expansion still succeeds with the remaining
  // words.
  answer("typed\x1b");
  text = "%P -z";
  ASSERT_TRUE(expandParameterText(context, text, kUtility));
  EXPECT_EQ(text, " -z") << "Escape leaves the parameter out";
}

TEST_F(AskingDesignatorTest, APickedFileCanLoseItsExtensionOrBecomeTheSource) {
  c.file("TOOLS/ONLY.ASM", "* source");
  c.file("TOOLS/OTHER.TXT", "text");
  // Browsing starts in the directory of the utility's field 2. The pattern of the designator hides
  // OTHER.TXT, so End reaches ONLY.ASM.
  strings.field(kUtility, 2) = "C:\\TOOLS\\";
  // The list holds the four drives, "..", then the one file matching *.ASM.
  pc.extended(0x4F);  // End
  answer("\r");
  // A final minus takes the extension off the picked path and keeps it in the run state.
  std::string text = "%F.asm-";
  ASSERT_TRUE(expandParameterText(context, text, kUtility));
  EXPECT_EQ(text, " C:\\TOOLS\\ONLY");
  EXPECT_EQ(run.parameterExtension, ".ASM");
  EXPECT_TRUE(run.browseOverride.empty());

  // The second expansion opens the list anew and needs its own keys.
  pc.extended(0x4F);
  answer("\r");
  // A final equals sign leaves the path whole and also makes the picked file the current source,
  // with directory and name stored apart.
  text = "%F.ASM=";
  ASSERT_TRUE(expandParameterText(context, text, kUtility));
  EXPECT_EQ(text, " C:\\TOOLS\\ONLY.ASM");
  EXPECT_EQ(strings.field(program::entry::kSource, 1), "C:\\TOOLS\\");
  EXPECT_EQ(strings.field(program::entry::kSource, 2), "ONLY.ASM");
}

TEST_F(AskingDesignatorTest, APickWithoutAnInitialPathStartsAtTheCurrentDrivesRoot) {
  c.file("ROOT.ASM", "* at the root");
  c.file("WORK/PROG.ASM", "* in the source directory");
  strings.field(kUtility, 2).clear();
  pc.extended(0x4F);  // End: the last entry, the root's one *.ASM file
  answer("\r");
  std::string text = "%F.ASM";
  ASSERT_TRUE(expandParameterText(context, text, kUtility));
  EXPECT_EQ(text, " C:\\ROOT.ASM");
}

}  // namespace
}  // namespace workflow
