#include "dosname/existing_spelling.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dosname {
namespace {

namespace fs = std::filesystem;

TEST(DosName, LettersMatchInEitherCase) {
  EXPECT_TRUE(sameDosName("DEMO.S19", "demo.s19"));
  EXPECT_TRUE(sameDosName("a_1-~.x", "A_1-~.X"));
  EXPECT_FALSE(sameDosName("DEMO.S19", "DEMO.S1"));
  EXPECT_FALSE(sameDosName("DEMO.S19", "DEMO_S19"));
  // Only ASCII letters fold: '@' and '`' sit next to 'A' and 'a'.
  EXPECT_FALSE(sameDosName("@", "`"));
}

TEST(ExistingSpelling, TakesTheSpellingOnTheDiskAsTheDosLayerDoes) {
  struct Case {
    const char* label;
    std::vector<std::string> files;  // in the directory, "sub/" for a subdirectory
    std::string asked;
    std::string expected;
  };
  const Case cases[] = {
      {"a new file keeps its case", {}, "DEMO.s19", "DEMO.s19"},
      {"a case variant is the file", {"DEMO.S19"}, "DEMO.s19", "DEMO.S19"},
      {"an exact match wins", {"DEMO.S19", "DEMO.s19"}, "DEMO.s19", "DEMO.s19"},
      {"the smallest of several variants", {"demo.S19", "Demo.s19"}, "DEMO.S19", "Demo.s19"},
      {"another name is not a variant", {"DEMO.S190", "DEMO"}, "DEMO.s19", "DEMO.s19"},
      {"in a subdirectory", {"sub/", "sub/PROG.BUF"}, "sub/prog.buf", "sub/PROG.BUF"},
      {"the directory part is kept as given", {"sub/", "sub/PROG.BUF"}, "SUB/prog.buf", "SUB/prog.buf"},
      {"a variant that is a directory", {"OUT.S19/"}, "OUT.s19", "OUT.S19"},
  };
  const fs::path base = fs::temp_directory_path() / ("dosname_test_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    fs::remove_all(base);
    fs::create_directories(base);
    for (const std::string& file : c.files) {
      if (file.ends_with('/')) {
        fs::create_directory(base / file.substr(0, file.size() - 1));
      } else {
        std::ofstream(base / file) << "x";
      }
    }
    EXPECT_EQ(existingSpelling((base / c.asked).string()), (base / c.expected).string()) << c.label;
  }
  fs::remove_all(base);
}

TEST(ExistingSpelling, ABareNameIsLookedUpInTheCurrentDirectory) {
  const fs::path base = fs::temp_directory_path() / ("dosname_cwd_" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  std::ofstream(base / "PROG.S19") << "x";
  const fs::path before = fs::current_path();
  fs::current_path(base);
  EXPECT_EQ(existingSpelling("prog.s19"), "PROG.S19");
  EXPECT_EQ(existingSpelling("other.s19"), "other.s19");
  fs::current_path(before);
  fs::remove_all(base);
}

}  // namespace
}  // namespace dosname
