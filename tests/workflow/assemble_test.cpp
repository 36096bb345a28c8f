#include "workflow/assemble.h"
#include "workflow/assembly_outcome.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "program/table_numbers.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/hand_off_file.h"
#include "workflow/profile_record.h"
#include "workflow/tool_run.h"

namespace workflow {
namespace {

// The mnemonics are in lower case, so the tests can tell the assembler's own list from one turned
// into capitals.
constexpr char kProgram[] =
    "        org     $1000\n"
    "start   ldaa    #$2a\n"
    "        staa    $1100\n"
    "done    bra     done\n"
    "        end     start\n";

class AssembleTest : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  AssembleTest() {
    // The delivered xasm profile, with its sources in C:\SRC\.
    const char* profile[] = {"6800 XASM",
                             "C:\\BIN\\",
                             "XASM.EXE",
                             "C:\\SRC\\",
                             "L NOL",
                             "C NOC",
                             "CRE",
                             "S",
                             "-",
                             "ABGCDEF",
                             "R.S19.LST.S19PROG.ASM    S           "};
    // Fields count from 1 and the array from 0. The order of the strings is therefore what assigns
    // each one to its field.
    for (int f = 1; f <= 11; ++f) strings.field(profileEntry(1), f) = profile[f - 1];
    strings.field(program::entry::kSource, 1) = "C:\\SRC\\";
    strings.field(program::entry::kSource, 2) = "PROG.ASM";
    strings.field(program::entry::kUploadOptions, 1) = "000";
    strings.field(program::entry::kUploadOptions, 2) = "000";
    settings[program::setting::kFirstSwitch] = 1;
    for (int s = 49; s <= 54; ++s) settings[s] = -1;
    c.file("SRC/PROG.ASM", kProgram);
  }
  void installAssembler() {
#ifdef XASM_PATH
    // copy_file creates no directories, so BIN has to exist first.
    c.directory("BIN");
    std::filesystem::copy_file(XASM_PATH, c / "BIN/xasm");
#else
    GTEST_SKIP() << "xasm is not built";
#endif
  }
};

TEST_F(AssembleTest, CommandsChangeToTheSourceDirectoryAndBack) {
  // An empty file is enough, because only the command lines are compared and nothing is run.
  c.file("BIN/xasm", "");
  // The entries are: change drive, change directory, assemble, change drive back, return to the
  // root, file to show. Both drive changes are empty when the source is on C. The directory loses
  // its last backslash unless it is the root itself.
  const struct {
    const char* directory;
    CommandList expected;
  } cases[] = {
      {"C:\\SRC\\", {"", "CD\\SRC", "C:\\BIN\\XASM.EXE PROG.ASM - L NOC > PROG.LST", "", "CD\\", ""}},
      {"C:\\", {"", "CD\\", "C:\\BIN\\XASM.EXE PROG.ASM - L NOC > PROG.LST", "", "CD\\", ""}},
      {"D:\\SRC\\", {"D:", "CD\\SRC", "C:\\BIN\\XASM.EXE PROG.ASM - L NOC > PROG.LST", "C:", "CD\\", ""}},
  };
  // Inside the loop c is the case and hides the fixture's drive of the same name.
  for (const auto& c : cases) {
    strings.field(program::entry::kSource, 1) = c.directory;
    EXPECT_EQ(assembleCommands(context), c.expected) << c.directory;
  }
  settings[program::setting::kListToScreen] = 1;
  strings.field(program::entry::kSource, 1) = "C:\\SRC\\";
  EXPECT_EQ(assembleCommands(context).fileToShow, "C:\\SRC\\PROG.LST");
}

TEST_F(AssembleTest, TheListCopyEndsInL) {
  // Only the last letter changes, so the copy stands beside the list; an empty name has no last
  // letter and stays empty.
  EXPECT_EQ(listCopyName("TEST.LST"), "TEST.LSL");
  EXPECT_EQ(listCopyName(""), "");
}

TEST_F(AssembleTest, UpperCaseListKeepsTheAssemblersTextInTheCopy) {
  c.file("SRC/PROG.LST", "0001 1000  start ldaa #$2a\r\n");
  strings.field(program::entry::kList, 2) = "PROG.LST";
  settings[program::setting::kUpperCaseList] = 1;
  // Both files come from one list: the capitals replace it under its own name, the original text
  // goes to the copy, and the temporary file is removed.
  postProcessListFile(context);
  EXPECT_EQ(c.read("SRC/PROG.LST"), "0001 1000  START LDAA #$2A\r\n");
  EXPECT_EQ(c.read("SRC/PROG.LSL"), "0001 1000  start ldaa #$2a\r\n");
  EXPECT_FALSE(c.exists("SRC/temp.lst"));

  testing_support::CapturedDescriptor out(1);
  // Conversion is now off. The capitals expected on the screen are those the first call left in
  // the file.
  settings[program::setting::kUpperCaseList] = -1;
  settings[program::setting::kListToScreen] = 1;
  postProcessListFile(context);
  EXPECT_NE(out.text().find("START LDAA"), std::string::npos) << "the list is shown on the screen";
}

TEST_F(AssembleTest, AssemblingRunsXasmConvertsTheListAndUploadsTheResult) {
  installAssembler();
  settings[program::setting::kUpperCaseList] = 1;
  settings[program::setting::kAutoUpload] = 1;
  {
    // Standard output is captured only for the run itself; the block ends the capture before the
    // results are checked.
    testing_support::CapturedDescriptor out(1);
    assembleCurrentSourceFiles(context);
  }
  EXPECT_TRUE(c.exists("SRC/PROG.s19"));
  EXPECT_NE(c.read("SRC/PROG.LST").find("LDAA"), std::string::npos) << "upper case";
  EXPECT_NE(c.read("SRC/PROG.LSL").find("ldaa"), std::string::npos) << "as xasm wrote it";
  // The object name is filled in by the run in capitals, although the file checked above is
  // PROG.s19.
  EXPECT_EQ(strings.field(program::entry::kObject, 3), "PROG.S19");
  // S1 begins a data record in the S-record format, so finding it shows that object code was sent.
  EXPECT_NE(port.sent().find("S1"), std::string::npos) << "uploaded after assembly: " << port.sent();
  EXPECT_TRUE(port.isOpen());
  // The run changed to \SRC and has to leave the drive at its root again.
  EXPECT_EQ(drives.currentDirectory('C'), "\\");
  EXPECT_TRUE(messages.empty());
}

TEST_F(AssembleTest, AFailedAssemblyIsToldAndNotUploaded) {
  installAssembler();
  // frob is no instruction, which gives the one error the message counts.
  c.file("SRC/PROG.ASM", "        org     $1000\n        frob    #1\n        end\n");
  settings[program::setting::kAutoUpload] = 1;
  std::string shown;
  // Queued before the answer, so that row 25 is read while the message is still on it; the key
  // then removes it.
  pc.step([&](platform::HeadlessPc& p) { shown = p.video().rowText(25); });
  answer("x");
  {
    testing_support::CapturedDescriptor out(1);
    assembleCurrentSourceFiles(context);
  }
  EXPECT_TRUE(pc.scriptDone()) << "the message waits for its key";
  EXPECT_NE(shown.find("1 error(s) in the assembly: see C:\\SRC\\PROG.LST"), std::string::npos) << shown;
  EXPECT_EQ(port.sent(), "") << "neither the upload command nor the empty object went to the board";
  EXPECT_TRUE(port.isOpen());
}

TEST_F(AssembleTest, TheErrorMessageNamesTheCountAndTheListFile) {
  // The status is the number of errors, except that 255 stands for a fatal one. In the last case
  // the full path would make a message of 133 characters, too long for an 80-column row, so only
  // the file name is given.
  const struct {
    int status;
    std::string listPath;
    std::string expected;
  } cases[] = {
      {3, "C:\\SRC\\PROG.LST",
       "3 error(s) in the assembly: see C:\\SRC\\PROG.LST.  Press ANY KEY to continue."},
      {255, "C:\\PROG.LST", "Fatal error in the assembly: see C:\\PROG.LST.  Press ANY KEY to continue."},
      {1, "C:\\" + std::string(60, 'D') + "\\PROG.LST",
       "1 error(s) in the assembly: see PROG.LST.  Press ANY KEY to continue."},
  };
  for (const auto& c : cases) EXPECT_EQ(assemblyErrorMessage(c.status, c.listPath), c.expected) << c.status;
}

TEST_F(AssembleTest, AListShownOnTheScreenStaysUntilAKey) {
  installAssembler();
  settings[program::setting::kListToScreen] = 1;
  std::string shown;
  {
    testing_support::CapturedDescriptor out(1);
    assembleCurrentSourceFiles(context);
    shown = out.text();
  }
  // Lower case, because conversion to capitals is not switched on here.
  EXPECT_NE(shown.find("ldaa"), std::string::npos) << shown;
  // Stops the test if there was no pause, since the next line reads the first one. The 25 expected
  // there is the screen row of the prompt.
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0], "25:" + centredPrompt(kAssemblePausePrompt));
}

TEST_F(AssembleTest, InLiteModeTheCommandsGoToTheLauncher) {
  c.file("BIN/xasm", "");
  liteMode = true;
  settings[program::setting::kListToScreen] = 1;
  answer("x");  // the launcher does not start in a test
  assembleCurrentSourceFiles(context);
  const HandOff handOff = parseHandOffFile(c.read("KORVCHAN.DAT"));
  // The same commands as for a direct run from C, except that the way back names the drive C:
  // explicitly. The list to show comes last, with its full path.
  EXPECT_EQ(handOff.commands, (CommandList{"", "CD\\SRC", "C:\\BIN\\XASM.EXE PROG.ASM - L NOC > PROG.LST",
                                           "C:", "CD\\", "C:\\SRC\\PROG.LST"}));
  EXPECT_EQ(replacements.size(), 1u);
  // The launcher was tried once and did not start, and the program has left lite mode as a result.
  EXPECT_FALSE(liteMode);
}

TEST_F(AssembleTest, OnlyOurAssemblersStatusCountsErrors) {
  for (const char* program : {"XASM.EXE", "xasm11", "C:\\BIN\\XASM01.EXE", "Xasm"})
    EXPECT_TRUE(isOwnAssembler(program)) << program;
  for (const char* program : {"AS11.EXE", "XASM2.EXE", "", "CRASM"}) EXPECT_FALSE(isOwnAssembler(program)) << program;

  const struct {
    AssemblyOutcome outcome;
    std::string listPath;
    std::string expected;
  } cases[] = {
      {{2, true, {}, "", false}, "C:\\SRC\\PROG.LST",
       "2 error(s) in the assembly: see C:\\SRC\\PROG.LST.  Press ANY KEY to continue."},
      {{2, false, {}, "", false}, "C:\\SRC\\PROG.LST",
       "The assembler ended with status 2: see PROG.LST.  Press ANY KEY to continue."},
      {{255, false, {}, "", false}, "", "The assembler ended with status 255.  Press ANY KEY to continue."},
      {{1, true, {}, "", false}, "", "1 error(s) in the assembly.  Press ANY KEY to continue."},
  };
  for (const auto& c : cases) EXPECT_EQ(assemblyFailureMessage(c.outcome, c.listPath), c.expected) << c.expected;
}

TEST_F(AssembleTest, AGoodAssemblySaysHowItWent) {
  const struct {
    AssemblyOutcome outcome;
    std::string expected;
  } cases[] = {
      {{0, true, 0, "PROG.S19", true}, "Assembled: 0 errors, 0 warnings; PROG.S19 written."},
      {{0, true, 1, "PROG.S19", true}, "Assembled: 0 errors, 1 warning; PROG.S19 written."},
      {{0, true, {}, "PROG.S19", false}, "Assembled: 0 errors; no PROG.S19 was written."},
      {{0, false, 3, "PROG.HEX", true}, "The assembler ended with status 0; PROG.HEX written."},
      {{0, false, {}, "", false}, "The assembler ended with status 0."},
  };
  for (const auto& c : cases) EXPECT_EQ(assemblySuccessMessage(c.outcome), c.expected);

  const struct {
    const char* list;
    std::optional<int> warnings;
  } lists[] = {
      {"0001 x\n\n\nNumber of errors 0\nNumber of warnings 2\n", 2},
      {"NUMBER OF ERRORS 0\nNUMBER OF WARNINGS 12\n", 12},
      {"Number of warnings 1\nNumber of warnings 3\n", 3},
      {"no counts here\n", std::nullopt},
      {"Number of warnings\n", std::nullopt},
  };
  for (const auto& l : lists) EXPECT_EQ(listedWarningCount(l.list), l.warnings) << l.list;
}

TEST_F(AssembleTest, TheStatusLineTellsAGoodAssembly) {
  installAssembler();
  {
    testing_support::CapturedDescriptor out(1);
    assembleCurrentSourceFiles(context);
  }
  const std::string row = pc.video().rowText(25);
  EXPECT_NE(row.find("Assembled: 0 errors, 0 warnings; PROG.S19 written."), std::string::npos) << row;
  EXPECT_TRUE(messages.empty());
}

TEST_F(AssembleTest, AnotherAssemblersStatusIsNotCalledErrors) {
  c.program("BIN/otheras", "#!/bin/sh\necho assembled >&2\nexit 3\n");
  strings.field(profileEntry(1), profile::kAssemblerProgram) = "OTHERAS.EXE";
  std::string shown;
  pc.step([&](platform::HeadlessPc& p) { shown = p.video().rowText(25); });
  answer("x");
  {
    testing_support::CapturedDescriptor out(1);
    assembleCurrentSourceFiles(context);
  }
  EXPECT_NE(shown.find("The assembler ended with status 3: see PROG.LST."), std::string::npos) << shown;
}

TEST_F(AssembleTest, LiteAndNormalFlagsOfTheProfileDecideThisRun) {
  installAssembler();
  strings.field(profileEntry(1), profile::kAdditionalData) = "- %LM";
  answer("x");  // the launcher does not start in a test
  assembleCurrentSourceFiles(context);
  EXPECT_EQ(replacements.size(), 1u) << "%LM hands the run to the launcher";
  EXPECT_FALSE(liteMode) << "for this run only";

  liteMode = true;
  strings.field(profileEntry(1), profile::kAdditionalData) = "- %NM";
  {
    testing_support::CapturedDescriptor out(1);
    assembleCurrentSourceFiles(context);
  }
  EXPECT_EQ(replacements.size(), 1u) << "%NM runs the assembler here";
  EXPECT_TRUE(c.exists("SRC/PROG.s19"));
}

}  // namespace
}  // namespace workflow
