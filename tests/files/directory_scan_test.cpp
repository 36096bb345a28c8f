// Scan directory, Scan to array, Test drive, Directory or home.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "files/directory_scan.h"
#include "files/drive_access.h"
#include "files/file_lookup.h"
#include "files/sort_texts.h"
#include "tests/files/file_fixture.h"

namespace files {
namespace {

class DirectoryScanTest : public FileFixture, public ::testing::Test {
 protected:
  DirectoryScanTest() {
    c.file("src/prog.asm");
    c.file("src/io.asm");
    c.file("src/.hidden.asm");
    ::chmod(c.file("src/locked.asm").c_str(), 0444);
    c.directory("src/lib");
    c.directory("src/.cache");
    c.file("src/a-very-long-name.asm");
  }
  // The order of a scan is not part of the expectations, so a copy is sorted first. sortTexts
  // takes the index of the last text, not a count; an empty list passes -1.
  std::vector<std::string> sorted(ScanResult r) {
    sortTexts(r.names, 0, static_cast<int>(r.names.size()) - 1);
    return r.names;
  }
};

TEST_F(DirectoryScanTest, KindsTakeOnlyPlainEntries) {
  const ScanResult files = scanDirectory(context, "C:\\SRC\\*.ASM", ScanKind::Files, false);
  EXPECT_EQ(files.code, 0);
  // Names shorter than 12 characters are padded with blanks to the width of an 8.3 name; longer
  // ones stay whole. The hidden and the read-only file are left out, and *.ASM matches lower-case
  // names.
  std::vector<std::string> expected = {"a-very-long-name.asm", "io.asm      ", "prog.asm    "};
  EXPECT_EQ(sorted(files), expected);
  EXPECT_EQ(files.count, static_cast<int>(expected.size()));

  const ScanResult directories = scanDirectory(context, "C:\\SRC\\*.*", ScanKind::Directories, false);
  // "." and ".." are listed in a subdirectory, but not in the root below.
  EXPECT_EQ(sorted(directories), (std::vector<std::string>{".           ", "..          ", "lib         "}));
  const ScanResult root = scanDirectory(context, "C:\\*.*", ScanKind::Directories, false);
  EXPECT_EQ(sorted(root), (std::vector<std::string>{"home        ", "src         "}));
}

TEST_F(DirectoryScanTest, ResultCodes) {
  struct Case {
    const char* pattern;
    ScanKind kind;
    int code;
    int count;
  };
  // Code 0 means matches, -1 a directory without any, 76 a directory that does not exist, and 1 a
  // drive that failed its test.
  const Case cases[] = {
      {"C:\\SRC\\*.ASM", ScanKind::Files, 0, 3},
      {"C:\\SRC\\*.XYZ", ScanKind::Files, -1, 0},
      {"C:\\SRC\\LIB\\*.*", ScanKind::Files, -1, 0},
      {"C:\\NOWHERE\\*.*", ScanKind::Files, 76, 0},
      {"Q:\\*.*", ScanKind::Files, 1, 0},        // a drive that does not exist
      {"E:\\*.*", ScanKind::Directories, 1, 0},  // a drive that is not ready
      {"SRC\\*.ASM", ScanKind::Files, 76, 0},     // relative to C:'s current directory, \home
      {"..\\SRC\\*.ASM", ScanKind::Files, 1, 0},  // the drive test refuses a path beginning with "."
      {"\\SRC\\*.ASM", ScanKind::Files, 0, 3},
  };
  for (const Case& k : cases) {
    // The last argument asks for the count alone: names stays empty even where count is 3.
    const ScanResult r = scanDirectory(context, k.pattern, k.kind, true);
    EXPECT_EQ(r.code, k.code) << k.pattern;
    EXPECT_EQ(r.count, k.count) << k.pattern;
    EXPECT_TRUE(r.names.empty()) << k.pattern;
  }
  // Over all the cases only E:, mapped but absent on the host, brings a message; Q: fails
  // silently, and no error is left pending.
  EXPECT_EQ(messages, std::vector<std::string>{"Disk in E: not ready.  Press any key to continue."});
  EXPECT_EQ(errors.lastError(), 0);
}

TEST_F(DirectoryScanTest, ScanToArrayLeavesRoomForTheDrives) {
  const ScanResult r = scanToArray(context, "C:\\SRC\\*.*", ScanKind::Directories);
  EXPECT_EQ(r.count, 3);
  // 3 directories (".", "..", "lib"), 4 for the context's drive count and 1 more. The failed scan
  // below gets no extra room.
  EXPECT_EQ(r.names.size(), 3u + 4u + 1u);
  EXPECT_EQ(scanToArray(context, "C:\\NOWHERE\\*.*", ScanKind::Files).names.size(), 0u);
}

TEST_F(DirectoryScanTest, ScansSetTheCurrentDrive) {
  context.currentDrive = "X:";
  // D: is neither the stale X: nor the scanned C:, so the result can only come from the drive that
  // is current.
  ASSERT_TRUE(drives.changeDrive('D'));
  scanDirectory(context, "C:\\SRC\\*.*", ScanKind::Files, true);
  EXPECT_EQ(context.currentDrive, "D:");
}

TEST_F(DirectoryScanTest, TestDrive) {
  ASSERT_TRUE(drives.changeDirectory("D:\\"));
  d.directory("deep");
  ASSERT_TRUE(drives.changeDirectory("D:\\DEEP"));
  // Only the drive is judged: \ANYTHING does not exist, yet the answer is 0.
  EXPECT_EQ(testDrive(context, "D:\\ANYTHING"), 0);
  EXPECT_EQ(drives.currentDirectory('D'), "\\");  // the tested drive is left at its root
  EXPECT_EQ(drives.currentPath('C'), "C:\\home");
  EXPECT_EQ(testDrive(context, "Q:"), -1);
  EXPECT_EQ(testDrive(context, ""), -1);
  EXPECT_EQ(testDrive(context, ".\\X"), -1);
  EXPECT_EQ(errors.lastError(), 0);
  EXPECT_TRUE(messages.empty());
  context.homeDirectory.clear();
  // Without a home directory even the missing Q: answers 0, where it gave -1 above.
  EXPECT_EQ(testDrive(context, "Q:"), 0);
}

TEST_F(DirectoryScanTest, DirectoryOrHome) {
  EXPECT_EQ(directoryOrHome(context, "C:\\SRC\\"), "C:\\SRC\\");
  EXPECT_EQ(directoryOrHome(context, "C:\\SRC\\LIB\\"), "C:\\home\\");  // no files
  EXPECT_EQ(directoryOrHome(context, "C:\\GONE\\"), "C:\\home\\");
}

}  // namespace
}  // namespace files
