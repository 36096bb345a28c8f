// --help and --version of every delivered program, started as a user would
// in an empty directory: the answer is on standard output, the exit status
// is 0, and the directory stays empty (no object file named "--help", no
// tree cache, no configuration).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/dos/temp_tree.h"

namespace {

struct Case {
  const char* program;
  const char* argument;
};

struct Answer {
  int status = -1;
  std::string out;
  std::string err;
  std::size_t filesLeft = 0;
};

Answer ask(const Case& c) {
  testing_support::TempTree tree;
  const std::string work = tree.directory("work");
  const std::string command = "cd '" + work + "' && '" + KORV_BIN_DIR + "/" + c.program + "' '" + c.argument +
                              "' < /dev/null > '" + (tree / "out") + "' 2> '" + (tree / "err") + "'";
  Answer answer;
  const int status = std::system(command.c_str());
  answer.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  answer.out = tree.read("out");
  answer.err = tree.read("err");
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(work)) ++answer.filesLeft;
  return answer;
}

void expectAnswered(const Case& c) {
  const Answer answer = ask(c);
  const std::string label = std::string(c.program) + " " + c.argument;
  EXPECT_EQ(answer.status, 0) << label << "\nstderr: " << answer.err;
  EXPECT_NE(answer.out.find(c.program), std::string::npos) << label << " names the program on stdout:\n" << answer.out;
  EXPECT_EQ(answer.filesLeft, 0u) << label << " left files in the directory";
}

TEST(ProgramInfo, EnvironmentLauncherAndSetUpAnswer) {
  const Case kCases[] = {
      {"korvidan", "--help"},        {"korvidan", "/?"},           {"korvidan", "--version"},
      {"korvchan", "--help"},        {"korvchan", "--version"},    {"korvidane-setup", "--help"},
      {"korvidane-setup", "--version"},
  };
  for (const Case& c : kCases) expectAnswered(c);
}

// The assemblers, the converter and the simulated board, answered by their
// own folders' mains.
TEST(ProgramInfo, AssemblersConverterAndBoardAnswer) {
  const Case kCases[] = {
      {"xasm", "--help"},   {"xasm", "--version"},   {"xasm01", "--help"},     {"xasm01", "--version"},
      {"xasm11", "--help"}, {"xasm11", "--version"}, {"srecconv", "--help"},   {"srecconv", "--version"},
      {"boardsim", "--help"}, {"boardsim", "--version"},
  };
  for (const Case& c : kCases) expectAnswered(c);
}

TEST(ProgramInfo, KorvidanHelpNamesEverySwitch) {
  const Answer answer = ask({"korvidan", "--help"});
  for (const char* option : {"/D", "*ET*", "/NS", "/BW", "/LCD", "/RS", "/IM", "/LM", "/43", "/50", "korvidane-setup"})
    EXPECT_NE(answer.out.find(option), std::string::npos) << option;
}

}  // namespace
