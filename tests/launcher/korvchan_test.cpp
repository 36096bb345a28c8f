// korvchan as a program: a copy of it beside a stand-in korvidan (a script
// that records its arguments), started in a home directory with a hand-off
// file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "launcher/chain_launcher.h"
#include "tests/dos/temp_tree.h"
#include "workflow/hand_off_file.h"

namespace launcher {
namespace {

// Writes one argument per line into the current directory, so the place where ARGS.TXT turns up
// also tells which directory the script was started in.
constexpr char kRecordingEnvironment[] = "#!/bin/sh\nprintf '%s\\n' \"$@\" > ARGS.TXT\n";

// Each test gets its own tree with a home directory and a copy of the built program. The copy
// matters: korvchan looks for korvidan beside itself, so a test decides whether one is found by
// putting the script there or not.
class KorvchanTest : public ::testing::Test {
 protected:
  KorvchanTest() {
    tree.directory("home");
    tree.directory("bin");
    std::filesystem::copy_file(KORVCHAN_PATH, tree / "bin/korvchan");
  }
  void writeHandOff(const workflow::CommandList& list, int pause) {
    const workflow::HandOff handOff{list, pause, 25, 2, 1, std::string(2000, ' ')};
    tree.file("home/KORVCHAN.DAT", workflow::handOffFileText(handOff));
  }
  // The exit status; what korvchan wrote is in home/OUTPUT.
  int runKorvchan(const std::string& arguments) {
    // The arguments are left unquoted so that the shell splits "/LM /RS" in two. Input comes from
    // /dev/null, so an interactive shell or a wait for a key meets the end of input at once
    // instead of hanging the test.
    const std::string command = "cd '" + (tree / "home") + "' && '" + (tree / "bin/korvchan") + "' " +
                                arguments + " < /dev/null > OUTPUT 2>&1";
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit status; -1 cannot be confused with a real one, which
    // lies between 0 and 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing_support::TempTree tree;
};

TEST_F(KorvchanTest, RunsTheCommandsAndStartsTheEnvironmentAgainWithTheSameArguments) {
  tree.program("bin/korvidan", kRecordingEnvironment);
  tree.directory("home/WORK");
  // The list holds the drive and directory to go to, the command, the drive and directory to
  // return to, and a file to show.
  writeHandOff({"", "CD\\WORK", "ECHO ran, with commas > RAN.TXT", "C:", "CD\\", "WORK\\RAN.TXT"}, -1);
  EXPECT_EQ(runKorvchan("/LM /RS"), 0);
  EXPECT_EQ(tree.read("home/WORK/RAN.TXT"), "ran, with commas\n");
  EXPECT_EQ(tree.read("home/ARGS.TXT"), "/LM\n/RS\n")
      << "started in the home directory with the same arguments";
  const std::string output = tree.read("home/OUTPUT");
  const std::size_t typed = output.find("ran, with commas");
  const std::size_t pause = output.find(kPauseLine);
  EXPECT_NE(typed, std::string::npos) << "the file to show was typed: " << output;
  EXPECT_NE(pause, std::string::npos) << output;
  // The order matters to the user: the pause has to hold the screen after the shown text, not
  // before it.
  EXPECT_LT(typed, pause) << "the pause line comes after everything else";
}

TEST_F(KorvchanTest, AMissingHandOffFileEndsWithTheError) {
  tree.program("bin/korvidan", kRecordingEnvironment);
  EXPECT_EQ(runKorvchan("/LM"), 1);
  EXPECT_NE(tree.read("home/OUTPUT").find("KORVCHAN.DAT: File not found"), std::string::npos)
      << tree.read("home/OUTPUT");
  // Without a hand-off the environment must not be started either.
  EXPECT_FALSE(tree.exists("home/ARGS.TXT"));
}

TEST_F(KorvchanTest, AMissingEnvironmentEndsWithTheError) {
  writeHandOff({"", "", "ECHO x > X.TXT", "", "", ""}, 0);
  EXPECT_EQ(runKorvchan(""), 1);
  // The command has run although the start failed afterwards, so the missing environment is
  // noticed after the commands are done.
  EXPECT_TRUE(tree.exists("home/X.TXT"));
  EXPECT_NE(tree.read("home/OUTPUT").find("korvidan: File not found"), std::string::npos)
      << tree.read("home/OUTPUT");
}

TEST_F(KorvchanTest, TheDosPromptOfLiteModeSaysHowToComeBack) {
  tree.program("bin/korvidan", kRecordingEnvironment);
  // The third entry, the command, is empty, which asks for an interactive shell.
  writeHandOff({"", "", "", "C:", "CD\\", ""}, 0);
  EXPECT_EQ(runKorvchan("/LM"), 0);
  EXPECT_NE(tree.read("home/OUTPUT").find(workflow::kDosPromptReturnHint), std::string::npos)
      << tree.read("home/OUTPUT");
  EXPECT_TRUE(tree.exists("home/ARGS.TXT")) << "leaving the shell starts the environment again";
}

TEST(LauncherCommands, EmptyLinesAreSkippedButTheCommandAlwaysRuns) {
  const std::string hint = "ECHO " + std::string(workflow::kDosPromptReturnHint);
  // The first, second and last entries are empty and vanish, but the empty command stays as an
  // empty line, preceded by the hint.
  EXPECT_EQ(launcherCommands({"", "", "", "C:", "CD\\", ""}),
            (std::vector<std::string>{hint, "", "C:", "CD\\"}))
      << "the interactive command processor, told how to leave";
  // A given command brings no hint. The leading blank of the directory line is kept, and the file
  // to show becomes a TYPE command.
  EXPECT_EQ(launcherCommands({"D:", " CD\\A", "X", "", "", "L.LST"}),
            (std::vector<std::string>{"D:", " CD\\A", "X", "TYPE L.LST"}));
}

}  // namespace
}  // namespace launcher
