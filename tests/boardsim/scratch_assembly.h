#pragma once
// A scratch directory for tests that assemble a source with this project's
// assemblers and hand the S19 file to the board.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace boardsim::test {

class ScratchAssembly : public ::testing::Test {
 public:
  using Path = std::filesystem::path;

 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "boardsim-asm-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs a shell command in the scratch directory; its exit status.
  int run(const std::string& command) const {
    const int status = std::system(("cd '" + dir_.string() + "' && " + command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Assembles a source (NAME.ASM), copied here unless it is here; the
  // path of its NAME.s19.
  Path assemble(const Path& source, const char* assembler = XASM_PATH) const {
    if (source.parent_path() != dir_) std::filesystem::copy_file(source, dir_ / source.filename());
    EXPECT_EQ(run(std::string("'") + assembler + "' " + source.filename().string()), 0) << source;
    return dir_ / (source.stem().string() + ".s19");
  }

  // The S-record lines of an assembled source.
  std::vector<std::string> assembled(const Path& source, const char* assembler = XASM_PATH) const {
    std::vector<std::string> lines;
    std::ifstream in(assemble(source, assembler));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  Path dir_;
};

}  // namespace boardsim::test
