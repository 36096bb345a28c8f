// Every program of the assembler family, and the converter beside it,
// explains itself: --help and --version answer on standard output with
// status 0 and leave the directory as it was (no "--help.s19", no
// conversion of a file named "--help").
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace xasm {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(CommandLine, HelpAndVersionAnswerAndCreateNothing) {
  struct Program {
    const char* name;
    const char* path;
    const char* describes;  // a phrase its --help and --version both hold
  };
  std::vector<Program> programs = {
      {"xasm", XASM_PROGRAM, "6800"},
      {"xasm01", XASM01_PROGRAM, "6801/6803"},
      {"xasm11", XASM11_PROGRAM, "68HC11"},
  };
#ifdef SRECCONV_PROGRAM
  programs.push_back({"srecconv", SRECCONV_PROGRAM, "BUFFALO"});
#endif
  const fs::path dir = test::makeScratchDir("command_line");
  const fs::path outFile = dir.parent_path() / (dir.filename().string() + ".out");
  const fs::path errFile = dir.parent_path() / (dir.filename().string() + ".err");
  test::writeFile(dir / "PROG.ASM", " nop\n");
  const std::set<std::string> before = namesIn(dir);
  for (const Program& program : programs) {
    const std::pair<std::string, std::string> answers[] = {{"--help", "Usage:"},
                                                           {"--version", " " KORV_VERSION}};
    for (const auto& [word, answer] : answers) {
      const std::string label = std::string(program.name) + " " + word;
      const std::string command = "cd '" + dir.string() + "' && '" + program.path + "' " + word + " > '" +
                                  outFile.string() + "' 2> '" + errFile.string() + "' < /dev/null";
      const int raw = std::system(command.c_str());
      ASSERT_TRUE(WIFEXITED(raw)) << label;
      EXPECT_EQ(WEXITSTATUS(raw), 0) << label;
      const std::string out = test::readFile(outFile);
      EXPECT_NE(out.find(program.name), std::string::npos) << label << ":\n" << out;
      EXPECT_NE(out.find(program.describes), std::string::npos) << label << ":\n" << out;
      EXPECT_NE(out.find(answer), std::string::npos) << label << ":\n" << out;
      EXPECT_EQ(out.find('\x1b'), std::string::npos) << label << " writes control sequences";
      EXPECT_EQ(test::readFile(errFile), "") << label;
      EXPECT_EQ(namesIn(dir), before) << label;
    }
  }
  fs::remove_all(dir);
  fs::remove(outFile);
  fs::remove(errFile);
}

}  // namespace
}  // namespace xasm
