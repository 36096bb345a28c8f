/*
 * Checks how a row of the utility table becomes a list of commands and how that list is run. Each
 * utility test writes row 1 of the string table, then either compares the list from
 * utilityCommands or lets runUtility carry it out against the fixture's temporary drives. The row
 * is both input and output, because tidied paths and parameters are written back to it. What a run
 * leaves behind is read from files on drive C:, from the recorded pauses and process replacements,
 * and from the port and liteMode.
 */
#include "workflow/tool_run.h"

#include <gtest/gtest.h>

#include "program/table_numbers.h"
#include "tests/workflow/workflow_fixture.h"
#include "workflow/hand_off_file.h"

namespace workflow {
namespace {

class ToolRunTest : public testing::WorkflowFixture, public ::testing::Test {
 protected:
  // Fills fields 1 to 6 of row k, the first with a fixed name. utilityCommands rewrites some of
  // these fields, so a test calls this again before each new case.
  void utility(int k, const char* initial, const char* execute, const char* program, const char* extension,
               const char* parameters) {
    strings.field(k, 1) = "TOOL";
    strings.field(k, 2) = initial;
    strings.field(k, 3) = execute;
    strings.field(k, 4) = program;
    strings.field(k, 5) = extension;
    strings.field(k, 6) = parameters;
  }
};

// The expected list has six places: drive change, directory change, the command, the drive to
// return to, the directory to return to, and a blank. A place with nothing to do stays an empty
// string, so positions do not shift.
struct CommandCase {
  const char* name;
  const char* initial;
  const char* execute;
  const char* parameters;
  const char* currentDrive;
  CommandList expected;
};

TEST_F(ToolRunTest, AUtilityBecomesItsCommandList) {
  // This is the name that %S turns into: "   -x %S  " is trimmed to "-x %S" and reaches the
  // command as "-x PROG.ASM".
  strings.field(program::entry::kSource, 2) = "PROG.ASM";
  const CommandCase cases[] = {
      {"initial path on the current drive",
       "TOOLS\\",
       "",
       "",
       "C:",
       {"", "CD\\TOOLS", "EDIT.COM", "C:", "CD\\", ""}},
      {"initial path on another drive",
       "D:\\WORK\\",
       "",
       "",
       "C:",
       {"D:", "CD\\WORK", "EDIT.COM", "C:", "CD\\", ""}},
      {"a root as initial path", "\\", "", "", "D:", {"", "CD\\", "EDIT.COM", "D:", "CD\\", ""}},
      {"execute path and trimmed parameters",
       "",
       "\\BIN\\  ",
       "   -x %S  ",
       "C:",
       {"", "", "C:\\BIN\\EDIT.COM -x PROG.ASM", "C:", "CD\\", ""}},
  };
  for (const CommandCase& c : cases) {
    utility(1, c.initial, c.execute, "EDIT", "COM", c.parameters);
    files.currentDrive = c.currentDrive;
    const std::optional<CommandList> list = utilityCommands(context, 1);
    ASSERT_TRUE(list) << c.name;
    EXPECT_EQ(*list, c.expected) << c.name;
  }
  EXPECT_EQ(strings.field(1, 3), "C:\\BIN\\") << "the tidied paths are stored back";
  EXPECT_EQ(strings.field(1, 6), "-x %S");
}

// The drive command is empty when the directory names the current drive or no drive. The closing
// backslash is dropped except for a root, and a bare "D:" counts as that drive's root.
TEST_F(ToolRunTest, ADirectoryBecomesItsDriveAndDirectoryCommands) {
  const struct {
    const char* directory;
    const char* currentDrive;
    const char* drive;
    const char* cd;
  } cases[] = {{"C:\\", "C:", "", "CD\\"},
               {"C:\\WORK\\", "C:", "", "CD\\WORK"},
               {"d:\\A\\B\\", "C:", "d:", "CD\\A\\B"},
               {"D:", "C:", "D:", "CD\\"},
               {"\\WORK\\", "C:", "", "CD\\WORK"}};
  for (const auto& c : cases) {
    const DirectoryCommands commands = commandsFor(c.directory, c.currentDrive);
    EXPECT_EQ(commands.drive, c.drive) << c.directory;
    EXPECT_EQ(commands.directory, c.cd) << c.directory;
  }
}

TEST_F(ToolRunTest, ADirectoryBackHomeNamesTheHomePath) {
  EXPECT_EQ(directoryBackHome("C:"), "CD\\");
  EXPECT_EQ(directoryBackHome("C:\\KORV\\HOME"), "CD\\KORV\\HOME");
}

TEST_F(ToolRunTest, NothingRunsWithoutAProgramOrWithATooLongCommand) {
  // A leading blank in the program name is treated like an empty name: no list results.
  utility(1, "", "", " EDIT", "COM", "");
  EXPECT_FALSE(utilityCommands(context, 1));
  utility(1, "", "", "", "COM", "");
  EXPECT_FALSE(utilityCommands(context, 1));

  std::string shown;
  // The row is captured by a scripted step placed ahead of the key, while the message is still on
  // the screen; the key then ends the wait.
  pc.step([&](platform::HeadlessPc& p) { shown = p.video().rowText(25); });
  answer("x");
  // "EDIT.COM", a blank and 120 letters make 129 characters.
  utility(1, "", "", "EDIT", "COM", std::string(120, 'p').c_str());
  EXPECT_FALSE(utilityCommands(context, 1));
  EXPECT_NE(shown.find(kCommandTooLong), std::string::npos) << shown;
}

TEST_F(ToolRunTest, ANormalRunRunsTheCommandsAndPausesOnRequest) {
  c.directory("WORK");
  // %W asks for the pause and is taken out of the command, so the file holds just "ran". The
  // relative OUT.TXT lands in WORK because the directory change comes first.
  utility(1, "C:\\WORK\\", "", "ECHO", "", "ran %W > OUT.TXT");
  // The fixture has already opened the port, so the test compares with this count. One more open
  // afterwards means that the port was opened again for the return to the terminal.
  const int opens = port.opens();
  {
    // The inner block ends the capture of descriptor 1 before the checks below can print a
    // failure.
    testing_support::CapturedDescriptor out(1);
    runUtility(context, 3);
  }
  EXPECT_EQ(c.read("WORK/OUT.TXT"), "ran\n");
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(pauses[0], "25:" + centredPrompt("Press any key to return to terminal."));
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.opens(), opens + 1);
  EXPECT_EQ(drives.currentDirectory('C'), "\\") << "the run ends back home";
  EXPECT_TRUE(replacements.empty());
}

// The padding fills 80 columns. 36 characters leave 44, so 22 on either side. For 3 characters, 39
// on either side would make 81, so the left side gives one up and gets 38.
TEST_F(ToolRunTest, APromptIsCentredAsTheStatusLineCentresIt) {
  const std::string prompt = "Press any key to return to terminal.";  // 36 characters
  EXPECT_EQ(centredPrompt(prompt), std::string(22, ' ') + prompt + std::string(22, ' '));
  EXPECT_EQ(centredPrompt("odd"), std::string(38, ' ') + "odd" + std::string(39, ' '))
      << "one too many: the first blank goes";
  EXPECT_EQ(centredPrompt(std::string(85, 'x')), std::string(85, 'x')) << "a long prompt is left whole";
}

TEST_F(ToolRunTest, LiteModeFromTheParametersLastsOneRun) {
  utility(1, "", "", "ECHO", "", "hi %LM");
  // The fixture's replaceProcess returns an error text, so the run comes back, shows a message and
  // waits for this key.
  answer("x");  // for the message that the launcher did not start
  runUtility(context, 3);
  ASSERT_EQ(replacements.size(), 1u) << "handed to the launcher";
  EXPECT_NE(c.read("KORVCHAN.DAT").find("ECHO hi\r\n"), std::string::npos);
  EXPECT_FALSE(liteMode) << "the command line decides the next run";

  // The command line now asks for lite mode but %NM overrides it for this run, so ECHO runs
  // directly. liteMode was false before the run and is true after it: it is set again from the
  // arguments, not put back to its earlier value.
  start.arguments = {"/lm"};
  utility(1, "", "", "ECHO", "", "hi %NM > NORMAL.TXT");
  {
    testing_support::CapturedDescriptor out(1);
    runUtility(context, 3);
  }
  EXPECT_EQ(c.read("NORMAL.TXT"), "hi\n");
  EXPECT_TRUE(liteMode);
}

}  // namespace
}  // namespace workflow
