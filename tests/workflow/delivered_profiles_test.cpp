// The profiles and utilities that ship in data/KORVIDAN.CNF, read as the
// environment reads them and turned into the commands they run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "program/table_numbers.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/designators.h"
#include "workflow/profile_file.h"
#include "workflow/profile_record.h"
#include "workflow/stored_text.h"
#include "workflow/tool_run.h"
#include "workflow/working_copy.h"

namespace workflow {
namespace {

// How many numbers stand ahead of the marker line; a wrong count would shift the strings read
// after them.
constexpr int kSettingCount = 200;

// Reads in binary, so that line ends reach the parser as stored. A file that cannot be opened
// gives an empty string, not an error.
std::string delivered(const std::string& name) {
  std::ifstream in(std::string(KORV_DELIVERED_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads the shipped configuration into the fixture's settings and strings before a test body runs,
// so the workflow code works on delivered values.
class DeliveredProfiles : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  DeliveredProfiles() {
    const std::string bytes = delivered("KORVIDAN.CNF");
    // The reader moves forward through the text, so the order of the reads is the file's layout:
    // numbers, two lines, then the strings entry by entry with the fields innermost.
    StoredTextReader reader(bytes);
    for (int s = 1; s <= kSettingCount; ++s) EXPECT_TRUE(reader.number(settings[s])) << "setting " << s;
    std::string skipped;
    EXPECT_TRUE(reader.line(skipped));  // the marker line
    EXPECT_TRUE(reader.line(skipped));  // and the empty one
    for (int e = 1; e <= program::StringTable::kEntries; ++e)
      for (int f = 1; f <= program::StringTable::kFields; ++f)
        EXPECT_TRUE(reader.field(strings.field(e, f))) << "entry " << e << " field " << f;
    c.program("BIN/xasm", "#!/bin/sh\n");
  }
  std::string& field(int entry, int f) { return strings.field(entry, f); }
};

TEST_F(DeliveredProfiles, EachAssemblerOfTheFamilyHasAProfileLikeThe6800s) {
  const struct {
    int n;
    const char* title;
    const char* program;
    const char* firstSource;  // field 11, characters 14 to 25
    const char* command;      // with the delivered Opts marks, on DEMO.ASM
  } cases[] = {
      {1, "6800 XASM", "XASM.EXE", "DEMO.ASM    ", "C:\\BIN\\XASM.EXE DEMO.ASM - L NOC CRE > DEMO.LST"},
      {2, "6801 XASM01", "XASM01.EXE", "DEMO.ASM    ", "C:\\BIN\\XASM01.EXE DEMO.ASM - L NOC CRE > DEMO.LST"},
      {3, "68HC11 XASM11", "XASM11.EXE", "DEMO11.ASM  ",
       "C:\\BIN\\XASM11.EXE DEMO.ASM - L NOC CRE > DEMO.LST"},
  };
  // Profile 1 is the pattern: apart from the program name, the fields from the assembler path to
  // the order field must equal its own.
  const int first = profileEntry(1);
  for (const auto& c : cases) {
    const int entry = profileEntry(c.n);
    EXPECT_EQ(field(entry, profile::kTitle), c.title);
    EXPECT_EQ(field(entry, profile::kAssemblerProgram), c.program);
    for (int f = profile::kAssemblerPath; f <= profile::kOrder; ++f) {
      if (f == profile::kAssemblerProgram) continue;
      EXPECT_EQ(field(entry, f), field(first, f)) << c.title << " field " << f;
    }
    const std::string& extensions = field(entry, profile::kExtensions);
    // The field is packed by position: 13 characters shared with profile 1, 12 of blank-padded
    // source name, an S and 11 more, 37 in all. The size is asserted because substr throws when
    // its start lies beyond the end.
    ASSERT_EQ(extensions.size(), 37u) << c.title;
    EXPECT_EQ(extensions.substr(0, 13), field(first, profile::kExtensions).substr(0, 13)) << c.title;
    EXPECT_EQ(extensions.substr(13, 13), std::string(c.firstSource) + "S") << c.title;
    EXPECT_EQ(settings[program::setting::kProfileSlotBase + c.n], c.n == 1 ? 2 : -2) << c.title;

    // The command comes from the working copy, so the copy is rebuilt for the profile at hand; a
    // stale one would name the assembler of the profile before.
    buildWorkingCopy(context, c.n);
    EXPECT_EQ(assembleCommandLine(strings), c.command) << c.title;
  }
  // The setting holds a table entry, not a profile number, hence the comparison with
  // profileEntry(1).
  EXPECT_EQ(settings[program::setting::kSelectedProfile], first) << "the 6800 profile is the one selected";
  for (int n = 4; n <= 18; ++n) EXPECT_EQ(field(profileEntry(n), profile::kTitle), "") << "slot " << n;
}

// The 68HC11 profile ships with its own context, the configuration's with
// the 68HC11 sample as its source.
TEST_F(DeliveredProfiles, The68hc11ProfilesFileIsTheConfigurationsContextOnItsSample) {
  const std::string text = delivered("KORVIDAN.U03");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 63);
  program::SettingsTable fileSettings;
  program::StringTable fileStrings;
  readProfileText(text, fileSettings, fileStrings);
  // The loop stops short of the selected profile's number, so the selection itself is not
  // compared.
  for (int s = 1; s < program::setting::kSelectedProfile; ++s) {
    if (s >= 65 && s <= 84) continue;  // the CPU/MCU states live in the configuration only
    EXPECT_EQ(fileSettings[s], settings[s]) << "setting " << s;
  }
  // The fields in which the profile file may differ from the configuration. One that is not listed
  // must match, so an unplanned difference fails too.
  const struct {
    int entry, field;
    const char* text;
  } sample[] = {{38, 2, "DEMO11.ASM"}, {39, 2, "DEMO11.LST"}, {40, 2, "DEMO11.S19"}, {40, 3, "DEMO11.S19"}};
  for (int e : {1, 2, 3, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}) {
    for (int f = 1; f <= program::StringTable::kFields; ++f) {
      // A pair that is not in the table yields the end iterator, and the configuration's text is
      // expected: entry 38 field 2 must be DEMO11.ASM, while entry 38 field 1 must equal the
      // configuration's.
      const auto* s = std::find_if(std::begin(sample), std::end(sample),
                                   [&](const auto& c) { return c.entry == e && c.field == f; });
      EXPECT_EQ(fileStrings.field(e, f), s == std::end(sample) ? field(e, f) : s->text)
          << "entry " << e << " field " << f;
    }
  }
}

TEST_F(DeliveredProfiles, TheBoardRunUtilityIsTheEnvironmentsOwn) {
  EXPECT_EQ(field(2, utility::kTitle), "RUN ON BOARD (G)");
  EXPECT_TRUE(startsProgramOnBoard(field(2, utility::kParameters))) << "no program runs, the port stays open";
  EXPECT_EQ(field(program::entry::kUploadOptions, 5), "G") << "the board's go command word";
}

}  // namespace
}  // namespace workflow
