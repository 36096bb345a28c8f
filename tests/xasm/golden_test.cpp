// Whole programs run through the built xasm: each folder under golden/ holds
// the sources, `args` (the command line after the program name), the
// expected standard output, exit status and, when one is written, the
// expected object file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "xasm/driver.h"

namespace xasm {
namespace {

namespace fs = std::filesystem;

// The folder names become the test parameters. Directory iteration has no defined order, so the
// names are sorted to keep the order of the tests the same on each machine.
std::vector<std::string> goldenCases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A newline left at the end of `args` would end the shell command there, and the redirection that
// runXasmIn appends would become a command of its own.
std::string trimLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Runs xasm by name (so it reports itself as "xasm") in `dir`.
int runXasmIn(const fs::path& dir, const std::string& args, const fs::path& stdoutFile) {
  const fs::path bin = fs::path(XASM_PROGRAM).parent_path();
  // The quotes keep paths with spaces whole, while args stays unquoted so that the shell splits it
  // into words. The built program's folder goes first in PATH, ahead of an installed xasm.
  const std::string command = "cd '" + dir.string() + "' && PATH='" + bin.string() +
                              "':\"$PATH\" xasm " + args + " > '" + stdoutFile.string() + "'";
  const int raw = std::system(command.c_str());
  // A run ended by a signal gives -1, which no exit status can equal.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, MatchesExpectedFiles) {
  const fs::path source = fs::path(GOLDEN_DIR) / GetParam();
  const fs::path work = test::makeScratchDir("golden_" + GetParam());
  for (const auto& entry : fs::directory_iterator(source)) {
    const std::string name = entry.path().filename().string();
    // The run happens in a copy, so its output stays out of the golden folder. Leaving out the
    // expected files also keeps expected.s19 from tripping the search for stray .s19 files below.
    if (!name.starts_with("expected") && name != "args") fs::copy_file(entry.path(), work / name);
  }
  const std::string args = trimLine(test::readFile(source / "args"));
  const fs::path stdoutFile = work / "stdout.txt";

  const int status = runXasmIn(work, args, stdoutFile);
  EXPECT_EQ(status, std::stoi(test::readFile(source / "expected.status")));
  EXPECT_EQ(test::readFile(stdoutFile), test::readFile(source / "expected.stdout"));

  const fs::path expectedObject = source / "expected.s19";
  if (fs::exists(expectedObject)) {
    // The object's name comes from the first word of args, so `args` must begin with the source
    // file.
    const fs::path object = work / objectFileName(args.substr(0, args.find(' ')));
    ASSERT_TRUE(fs::exists(object)) << object;
    EXPECT_EQ(test::readFile(object), test::readFile(expectedObject));
    if (fs::file_size(object) > 0) {
      if (!test::haveSrecInfo()) GTEST_SKIP() << "srec_info is not installed";
      EXPECT_TRUE(test::srecInfoAccepts(object)) << object;
    }
  } else {
    for (const auto& entry : fs::directory_iterator(work)) {
      EXPECT_NE(entry.path().extension(), ".s19") << "unexpected object file " << entry.path();
    }
  }
  fs::remove_all(work);
}

// Each test is named after its folder, so folder names must keep to the letters, digits and
// underscores that gtest accepts.
INSTANTIATE_TEST_SUITE_P(Programs, Golden, ::testing::ValuesIn(goldenCases()),
                         [](const auto& testInfo) { return testInfo.param; });

}  // namespace
}  // namespace xasm
