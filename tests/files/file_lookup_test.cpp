// Look up file, with and without the PATH search.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "files/file_lookup.h"
#include "tests/files/file_fixture.h"

namespace files {
namespace {

class FileLookupTest : public FileFixture, public ::testing::Test {
 protected:
  FileLookupTest() {
    c.file("home/KORVIDAN.CNF");
    c.file("home/.secret");
    c.file("src/prog.asm");
    c.program("bin/xasm", "#!/bin/sh\n");
    c.directory("src/lib");
    onPath.program("edit", "#!/bin/sh\n");
    onPath.file("readme.txt");
    saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ("/nonexistent::" + onPath.path()).c_str(), 1);
  }
  ~FileLookupTest() override { setenv("PATH", saved.c_str(), 1); }
  testing_support::TempTree onPath;
  std::string saved;
};

TEST_F(FileLookupTest, FindsByKindDriveHomeAndPath) {
  struct Case {
    ScanKind kind;
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {ScanKind::Files, "C:", true},          {ScanKind::Files, "d:", true},
      {ScanKind::Files, "E:", false},  // the drive count is 4
      {ScanKind::Files, "\\KORVIDAN.CNF", true},   // relative to the home directory
      {ScanKind::Files, "\\korvidan.cnf", true},
      {ScanKind::Files, "\\.SECRET", false},  // hidden
      {ScanKind::Files, "C:\\SRC\\PROG.ASM", true},
      {ScanKind::Files, "C:\\SRC\\*.ASM", true},
      {ScanKind::Files, "C:\\SRC\\LIB", false},
      {ScanKind::Directories, "C:\\SRC\\LIB", true},
      {ScanKind::Files, "C:\\BIN\\XASM.EXE", true},  // the host program of the same stem
      {ScanKind::Files, "EDIT.COM", true},            // no backslash: the PATH is searched
      {ScanKind::Files, "edit", true},
      {ScanKind::Files, "\\EDIT.COM", false},         // a backslash: the home directory only
      {ScanKind::Files, "README.TXT", false},         // the PATH holds programs
      {ScanKind::Files, "NOSUCH.COM", false},
  };
  for (const Case& k : cases) EXPECT_EQ(lookUpFile(context, k.kind, k.name), k.found) << k.name;
}

TEST_F(FileLookupTest, ReadOnlyFilesAreNotFound) {
  ::chmod(c.file("home/LOCKED.TXT").c_str(), 0444);
  EXPECT_FALSE(lookUpFile(context, ScanKind::Files, "\\LOCKED.TXT"));
}

}  // namespace
}  // namespace files
