#include "workflow/dos_prompt.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/workflow/workflow_fixture.h"
#include "workflow/hand_off_file.h"
#include "workflow/workflow_session.h"

namespace workflow {
namespace {

class DosPromptTest : public testing::WorkflowFixture, public ::testing::Test {};

TEST_F(DosPromptTest, TheInteractiveShellRunsWithThePortClosedAndTheDirectoryComesBack) {
  // The "interactive" shell of this test notes where it ran and ends.
  const std::string shell = c.program("BIN/shell", "#!/bin/sh\npwd > \"$HOME_NOTE\"\n");
  const std::string savedShell = getenv("SHELL") ? getenv("SHELL") : "";
  setenv("SHELL", shell.c_str(), 1);
  // An absolute host path, so the note lands in the same place whatever directory the shell starts
  // in.
  setenv("HOME_NOTE", (c / "NOTE.TXT").c_str(), 1);
  c.directory("WORK");
  ASSERT_TRUE(drives.changeDirectory("\\WORK"));
  const int opens = port.opens();
  std::string shown;
  {
    testing_support::CapturedDescriptor out(1);
    dosPrompt(context);
    shown = out.text();
  }
  setenv("SHELL", savedShell.c_str(), 1);
  EXPECT_NE(shown.find(kDosPromptReturnHint), std::string::npos) << "the way back is told first: " << shown;
  EXPECT_EQ(c.read("NOTE.TXT"), c / "WORK\n");
  EXPECT_EQ(drives.currentDirectory('C'), "\\");
  // One open more than before shows that the port was closed for the shell and then reopened.
  EXPECT_EQ(port.opens(), opens + 1);
  EXPECT_TRUE(port.isOpen());
}

TEST_F(DosPromptTest, TheShellFindsTheHomesToolsFirstAndTheUsersPathStays) {
  const std::string shell = c.program("BIN/shell", "#!/bin/sh\necho \"$PATH\" > \"$HOME_NOTE\"\n");
  const std::string savedShell = getenv("SHELL") ? getenv("SHELL") : "";
  const std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("SHELL", shell.c_str(), 1);
  setenv("HOME_NOTE", (c / "NOTE.TXT").c_str(), 1);
  {
    testing_support::CapturedDescriptor out(1);
    dosPrompt(context);
  }
  setenv("SHELL", savedShell.c_str(), 1);
  EXPECT_EQ(c.read("NOTE.TXT"), c / "BIN" + ":" + savedPath + "\n");
  EXPECT_EQ(getenv("PATH"), savedPath) << "korvidan's own PATH is as it was";
}

TEST_F(DosPromptTest, InLiteModeTheLauncherStartsTheShell) {
  liteMode = true;
  answer("x");  // the launcher does not start in a test
  dosPrompt(context);
  // The command itself stays empty for the shell; the way back, C: and CD\, is filled in.
  EXPECT_EQ(parseHandOffFile(c.read("KORVCHAN.DAT")).commands, (CommandList{"", "", "", "C:", "CD\\", ""}));
}

TEST_F(DosPromptTest, ASessionBuildsItsContextOverTheEnvironmentsObjects) {
  WorkflowSession session(term, files, tree, liteMode, line, {"/LM"});
  EXPECT_EQ(&session.context().strings(), &strings);
  EXPECT_EQ(&session.context().liteMode, &liteMode);
  EXPECT_TRUE(session.context().start.liteModeFromCommandLine());
}

}  // namespace
}  // namespace workflow
