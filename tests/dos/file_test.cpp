// File operations and their DOS error numbers.
#include "platform/dos/file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/dos/error_messages.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::TempTree;

// gtest builds a new fixture for each test, so every test works in its own temporary directory,
// which is reached as C: since the DriveMap handed over is empty. tree has to stay declared ahead
// of drives: members are built in declaration order, and drives takes tree.path().
class FileTest : public ::testing::Test {
 protected:
  FileTest() : drives(DriveMap{}, tree.path()) {}
  // An open failure is recorded as a test failure and also returns an empty vector, so it can't
  // pass for an empty file. The loop tests the value inside readLine's result, which turns false
  // once no line is left.
  std::vector<std::string> lines(const std::string& dosPath) {
    std::vector<std::string> all;
    Result<File> f = File::open(drives, dosPath, File::Mode::Read);
    EXPECT_TRUE(f) << dosPath;
    if (!f) return all;
    std::string line;
    while (*f->readLine(line)) all.push_back(line);
    return all;
  }
  TempTree tree;
  Drives drives;
};

TEST_F(FileTest, ReadsLinesEndingInCrLfOrLf) {
  tree.file("mixed.txt", "one\r\ntwo\n\r\nlast");
  // A blank line counts as a line, and "last" is returned although no line end follows it.
  EXPECT_EQ(lines("MIXED.TXT"), (std::vector<std::string>{"one", "two", "", "last"}));
  tree.file("empty.txt");
  EXPECT_TRUE(lines("EMPTY.TXT").empty());
}

TEST_F(FileTest, CreatesAppendsSeeksAndSizes) {
  {
    // The block ends the File's life before the tree is checked and before the same file is opened
    // again for appending.
    Result<File> f = File::open(drives, "New.Lst", File::Mode::Create);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->writeLine("first"));
  }
  EXPECT_TRUE(tree.exists("New.Lst"));  // the case given
  {
    Result<File> f = File::open(drives, "NEW.LST", File::Mode::Append);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->writeLine("second"));
    // 7 bytes for "first" with its CR LF plus 8 for "second" with its own make 15. The size
    // includes what was there before the append.
    EXPECT_EQ(*f->size(), 15);
  }
  EXPECT_EQ(tree.read("New.Lst"), "first\r\nsecond\r\n");
  Result<File> f = File::open(drives, "new.lst", File::Mode::Read);
  std::string line;
  // Offset 7 is the byte after "first" and its CR LF. Going back to 0 afterwards shows that a seek
  // decides where the next line starts, even when a line was read before it.
  ASSERT_TRUE(f->seek(7));
  ASSERT_TRUE(*f->readLine(line));
  EXPECT_EQ(line, "second");
  ASSERT_TRUE(f->seek(0));
  ASSERT_TRUE(*f->readLine(line));
  EXPECT_EQ(line, "first");
}

TEST_F(FileTest, FailuresAreDosErrorNumbers) {
  tree.directory("dir");
  EXPECT_EQ(File::open(drives, "MISSING.TXT", File::Mode::Read).error(), DosError::FileNotFound);
  EXPECT_EQ(File::open(drives, "NODIR\\X.TXT", File::Mode::Create).error(), DosError::PathNotFound);
  EXPECT_EQ(File::open(drives, "DIR", File::Mode::Read).error(), DosError::PathFileAccess);

  // A file that cannot grow is "disk full": a file size limit stands in for
  // a full disk, in a child, so this process keeps its limits.
  Result<File> limited = File::open(drives, "LIMITED.TXT", File::Mode::Create);
  ASSERT_TRUE(limited);
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit none { 0, 0 };
    ::setrlimit(RLIMIT_FSIZE, &none);
    ::_exit(limited->write("x").error() == DosError::DiskFull ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write beyond the limit is DiskFull";
}

TEST_F(FileTest, OpensOnlyRegularFilesAndNeverWaitsForAPipe) {
  DriveMap map;
  map.drives['D' - 'A'] = "/dev";
  Drives withDev(map, tree.path());
  ASSERT_EQ(::mkfifo((tree / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("pipe", tree / "to-pipe");
  for (const File::Mode mode :
       {File::Mode::Read, File::Mode::Create, File::Mode::Append, File::Mode::ReadWrite}) {
    const int m = static_cast<int>(mode);
    EXPECT_EQ(File::open(drives, "PIPE", mode).error(), DosError::DeviceUnavailable) << m;
    EXPECT_EQ(File::open(drives, "TO-PIPE", mode).error(), DosError::DeviceUnavailable) << m;
    EXPECT_EQ(File::open(withDev, "D:\\NULL", mode).error(), DosError::DeviceUnavailable) << m;
    EXPECT_EQ(File::open(withDev, "D:\\TTY", mode).error(), DosError::DeviceUnavailable) << m;
  }
}

// A pipe in place of the configuration once held the start until a writer came.
TEST_F(FileTest, APipeAsAStoredFileIsRefusedWithAMessageNamingIt) {
  for (const char* name : {"KORVIDAN.CNF", "KORVIDAC.TRE"}) {
    ASSERT_EQ(::mkfifo((tree / name).c_str(), 0600), 0);
    const std::string path = std::string("C:\\") + name;
    const Result<std::string> text = readWholeFile(drives, path);
    ASSERT_FALSE(text) << name;
    EXPECT_EQ(text.error(), DosError::DeviceUnavailable) << name;
    EXPECT_EQ(errorMessage(number(text.error()), path, {}),
              "Device:  " + path + " unavailable.  Press any key to continue.");
  }
}

TEST_F(FileTest, RenamesDeletesAndManagesDirectories) {
  tree.file("a.asm", "A");
  tree.file("b.asm", "B");
  // The refused rename must leave both files in place, because the later steps rename A.ASM and
  // delete b.ASM.
  EXPECT_EQ(renameFile(drives, "A.ASM", "B.ASM").error(), DosError::FileExists);
  EXPECT_EQ(renameFile(drives, "NONE.ASM", "C.ASM").error(), DosError::FileNotFound);
  ASSERT_TRUE(renameFile(drives, "A.ASM", "C.ASM"));
  EXPECT_EQ(tree.read("C.ASM"), "A");
  // The target exists here as well, but it is the source itself, so the FileExists answer above
  // must not apply.
  ASSERT_TRUE(renameFile(drives, "c.asm", "c.asm"));  // same name: allowed
  ASSERT_TRUE(renameFile(drives, "C.ASM", "Cee.asm"));
  ASSERT_TRUE(renameFile(drives, "CEE.ASM", "CEE.ASM"));  // only the case changes
  EXPECT_TRUE(tree.exists("CEE.ASM"));
  EXPECT_FALSE(tree.exists("Cee.asm"));

  ASSERT_TRUE(deleteFile(drives, "b.ASM"));
  EXPECT_EQ(deleteFile(drives, "B.ASM").error(), DosError::FileNotFound);

  ASSERT_TRUE(makeDirectory(drives, "Sub"));
  EXPECT_EQ(makeDirectory(drives, "SUB").error(), DosError::PathFileAccess);
  tree.file("Sub/x");
  EXPECT_EQ(removeDirectory(drives, "sub").error(), DosError::PathFileAccess);  // not empty
  ASSERT_TRUE(deleteFile(drives, "SUB\\X"));
  ASSERT_TRUE(removeDirectory(drives, "sub"));
  // A missing directory is PathNotFound, whereas deleteFile answers FileNotFound for a missing
  // file.
  EXPECT_EQ(removeDirectory(drives, "SUB").error(), DosError::PathNotFound);
}

TEST(ErrnoMapping, GivesTheNumbersOfTheMessageTable) {
  struct Case {
    int err;
    DosError dos;
  };
  const Case cases[] = {
      {ENOENT, DosError::FileNotFound}, {ENOTDIR, DosError::PathNotFound}, {ENOSPC, DosError::DiskFull},
      {EIO, DosError::DeviceIo},        {ENAMETOOLONG, DosError::BadFileName}, {EMFILE, DosError::TooManyFiles},
      {ENXIO, DosError::DeviceUnavailable}, {ENOMEDIUM, DosError::DiskNotReady}, {EACCES, DosError::PermissionDenied},
      {EEXIST, DosError::FileExists},   {ENOTEMPTY, DosError::PathFileAccess}, {EPROTO, DosError::InternalError},
  };
  // EXPECT lets the loop go on after a mismatch, so the errno value is added to tell which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(errorFromErrno(c.err), c.dos) << "errno " << c.err;
}

}  // namespace
}  // namespace platform::dos
