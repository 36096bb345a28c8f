// DOS paths to host paths: drives, case, "..", relative names, errors.
#include <gtest/gtest.h>

#include "platform/dos/dos_path.h"
#include "platform/dos/drives.h"
#include "platform/dos/start_up.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::TempTree;

// A drive of 0 means that the text names none; a given letter comes back in upper case, while
// components keep theirs. Both slashes separate, and repeated or trailing ones add no empty
// component. "C:" alone is not absolute, as it stands for that drive's current directory.
TEST(DosPath, TakesTextsApart) {
  struct Case {
    const char* text;
    char drive;
    bool absolute;
    std::vector<std::string> components;
  };
  const Case cases[] = {
      {"C:\\WORK\\PROG.ASM", 'C', true, {"WORK", "PROG.ASM"}},
      {"d:src\\", 'D', false, {"src"}},
      {"\\", 0, true, {}},
      {"C:", 'C', false, {}},
      {"..\\LIB", 0, false, {"..", "LIB"}},
      {"a/b\\\\c", 0, false, {"a", "b", "c"}},
      {"", 0, false, {}},
  };
  for (const Case& c : cases) {
    const DosPath path = parseDosPath(c.text);
    EXPECT_EQ(path.drive, c.drive) << c.text;
    EXPECT_EQ(path.absolute, c.absolute) << c.text;
    EXPECT_EQ(path.components, c.components) << c.text;
  }
}

TEST(DosPath, DotDotNeverClimbsAboveTheRoot) {
  // Starting from A, B the first two ".." remove B and then A, the third finds nothing to remove,
  // and C is added to the empty list.
  EXPECT_EQ(foldComponents({"A", "B"}, parseDosPath("..\\..\\..\\C")), std::vector<std::string>{"C"});
  EXPECT_EQ(foldComponents({"A"}, parseDosPath(".\\X\\..\\Y")), (std::vector<std::string>{"A", "Y"}));
  // An absolute path drops the starting components altogether.
  EXPECT_EQ(foldComponents({"A"}, parseDosPath("\\Z")), std::vector<std::string>{"Z"});
}

// D: is a real tree, while E: is mapped to a directory that is not there, which gives the tests a
// drive that is not ready. Letters left out of the map, such as F:, are unmapped, which is a
// different error.
class DrivesTest : public ::testing::Test {
 protected:
  DrivesTest() {
    c.file("work/Prog.asm", "x");
    c.file("work/lib/io.inc", "y");
    d.file("boards/readme.txt");
    map.drives['D' - 'A'] = d.path();
    map.drives['E' - 'A'] = d / "absent";
  }
  // The start directory picks the default drive and its current directory: a start in d / "boards"
  // begins at D:\boards.
  Drives at(const std::string& start) {
    map.drives['C' - 'A'] = c.path();
    return Drives(map, start);
  }
  TempTree c, d;
  DriveMap map;
};

TEST_F(DrivesTest, ResolvesDosPathsToHostPaths) {
  // Names without a leading backslash are resolved from C:\work. From there "..\..\..\work"
  // reaches the root with its first "..", stays there for the other two, and enters work again.
  Drives drives = at(c / "work");
  struct Case {
    const char* dos;
    std::string host;
    // The canonical form takes the case on disk for names that exist, and has no trailing
    // backslash except for a root.
    std::string canonical;
  };
  const Case cases[] = {
      {"C:\\WORK\\PROG.ASM", c / "work/Prog.asm", "C:\\work\\Prog.asm"},
      {"prog.ASM", c / "work/Prog.asm", "C:\\work\\Prog.asm"},
      {"LIB\\IO.INC", c / "work/lib/io.inc", "C:\\work\\lib\\io.inc"},
      {"\\WORK\\..\\WORK\\LIB\\", c / "work/lib", "C:\\work\\lib"},
      {"..\\..\\..\\work", c / "work", "C:\\work"},
      {"C:\\", c.path(), "C:\\"},
      {"d:\\BOARDS\\README.TXT", d / "boards/readme.txt", "D:\\boards\\readme.txt"},
      {"D:New.S19", d / "New.S19", "D:\\New.S19"},       // a new file keeps its case
      {"C:\\WORK\\NewDir", c / "work/NewDir", "C:\\work\\NewDir"},
  };
  for (const Case& k : cases) {
    Result<ResolvedPath> r = drives.resolve(k.dos);
    // ASSERT leaves the test here, because the lines below reach into the result and need a value
    // in it.
    ASSERT_TRUE(r) << k.dos << " failed with " << number(r.error());
    EXPECT_EQ(r->host, k.host) << k.dos;
    EXPECT_EQ(r->dos, k.canonical) << k.dos;
  }
}

TEST_F(DrivesTest, ReportsPathErrorsAsDosNumbers) {
  Drives drives = at(c.path());
  struct Case {
    const char* dos;
    DosError error;
  };
  // Only the last component may be missing, as NewDir is in the test above; a missing directory
  // before it is an error. Wildcards and | are refused although their directory exists.
  const Case cases[] = {
      {"C:\\NOWHERE\\PROG.ASM", DosError::PathNotFound},
      {"C:\\WORK\\PROG.ASM\\X", DosError::PathNotFound},  // a file on the way
      {"F:\\X", DosError::PathNotFound},                   // an unmapped drive
      {"E:\\X", DosError::DiskNotReady},                   // its host directory is absent
      {"C:\\WORK\\*.ASM", DosError::BadFileName},
      {"C:\\WORK\\A|B", DosError::BadFileName},
  };
  for (const Case& k : cases) EXPECT_EQ(drives.resolve(k.dos).error(), k.error) << k.dos;
}

TEST_F(DrivesTest, KeepsACurrentDirectoryPerDrive) {
  Drives drives = at(c.path());
  // The home directory at a root is "C:" without a backslash.
  EXPECT_EQ(homeDirectory(drives), "C:");
  ASSERT_TRUE(drives.changeDirectory("WORK\\LIB"));
  EXPECT_EQ(drives.currentPath('C'), "C:\\work\\lib");
  // A refused change leaves the current directory as it was; hostCurrentDirectory below still
  // gives work/lib.
  EXPECT_EQ(drives.changeDirectory("\\NOWHERE").error(), DosError::PathNotFound);
  EXPECT_EQ(drives.changeDirectory("WORK\\PROG.ASM").error(), DosError::PathNotFound);
  ASSERT_TRUE(drives.changeDirectory("D:\\BOARDS"));  // another drive: the default stays C:
  EXPECT_EQ(drives.defaultDrive(), 'C');
  EXPECT_EQ(drives.hostCurrentDirectory(), c / "work/lib");
  ASSERT_TRUE(drives.changeDrive('d'));
  // D: kept the directory set while C: was the default, so a bare README.TXT now resolves inside
  // boards.
  EXPECT_EQ(drives.hostCurrentDirectory(), d / "boards");
  EXPECT_EQ(drives.resolve("README.TXT")->host, d / "boards/readme.txt");
  EXPECT_EQ(drives.changeDrive('F').error(), DosError::PathNotFound);
  EXPECT_EQ(drives.changeDrive('E').error(), DosError::DiskNotReady);
  // Both refused drive changes left D: as the default.
  EXPECT_EQ(drives.defaultDrive(), 'D');
}

TEST_F(DrivesTest, TheStartDirectoryGivesTheHomeDirectory) {
  EXPECT_EQ(homeDirectory(at(c / "work/lib")), "C:\\work\\lib");
  EXPECT_EQ(homeDirectory(at(d / "boards")), "D:\\boards");
  // A start directory outside every drive becomes C: itself.
  TempTree elsewhere;
  Drives drives = at(elsewhere.path());
  EXPECT_EQ(homeDirectory(drives), "C:");
  // at() had mapped C: to the tree c, and the outside start directory takes that place in the map
  // of drives.
  EXPECT_EQ(drives.map().drive('C'), elsewhere.path());
}

}  // namespace
}  // namespace platform::dos
