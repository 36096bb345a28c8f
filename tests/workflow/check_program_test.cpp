/*
 * Checks which program names count as runnable. Names the command interpreter handles itself pass
 * without a disk lookup; others must be found in a given directory or, with none given, along the
 * PATH.
 */
#include "workflow/check_program.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/workflow/workflow_fixture.h"

namespace workflow {
namespace {

class CheckProgramTest : public testing::WorkflowFixture, public ::testing::Test {};

TEST_F(CheckProgramTest, InternalCommandsNeedNoExtension) {
  // An extension makes a name external, while a directory in front does not: DIR.EXE is false,
  // C:\BIN\COPY is true.
  const struct {
    const char* program;
    bool internal;
  } cases[] = {{"DIR", true},   {"cd", true}, {"Type", true},         {"DIR.EXE", false},
               {"XASM", false}, {"", false},  {"C:\\BIN\\COPY", true}};
  for (const auto& c : cases) EXPECT_EQ(isInternalCommand(c.program), c.internal) << c.program;
}

TEST_F(CheckProgramTest, ProgramsAreLookedForInTheirDirectoriesOrAlongThePath) {
  c.program("BIN/xasm", "#!/bin/sh\n");
  c.file("BIN/PROG.TXT", "text");
  testing_support::TempTree path;
  path.program("edit", "#!/bin/sh\n");
  const std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
  // The PATH is replaced rather than extended, so a program of the host cannot turn MISSING.EXE
  // into a hit.
  setenv("PATH", path.path().c_str(), 1);

  EXPECT_TRUE(checkProgram(files, "", "", "DIR")) << "internal, without looking at the disk";
  EXPECT_FALSE(checkProgram(files, "C:\\BIN", "", "PROG.TXT"));
  EXPECT_TRUE(checkProgram(files, "C:\\BIN", "", "XASM.EXE"));
  EXPECT_FALSE(checkProgram(files, "C:\\ASM\\", "C:\\BIN\\", "XASM.EXE"))
      << "the first directory alone counts";
  // With the first directory empty, the second one is searched.
  EXPECT_TRUE(checkProgram(files, "", "C:\\BIN\\", "xasm.exe"));
  EXPECT_TRUE(checkProgram(files, "", "", "EDIT.COM")) << "found along the PATH";
  EXPECT_FALSE(checkProgram(files, "", "", "MISSING.EXE"));
  EXPECT_FALSE(checkProgram(files, "", "", "EDIT.TCO")) << "only BAT, COM and EXE are programs";

  setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
}  // namespace workflow
