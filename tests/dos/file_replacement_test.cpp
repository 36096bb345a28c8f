// Replacing a file whole: a save killed or failing at any host call leaves
// the old file or the new one, never a cut one, and no temporary behind.
#include "platform/dos/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/dos/faulty_file_calls.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::FaultyFileCalls;
using testing_support::TempTree;

// Saves over a file while host calls are made to fail or to kill the process, and checks what is
// on disk after each run. The numbered lines built here make the old and new texts differ in
// content and length, so a cut or mixed file equals neither. killAtEveryCall and failAtEveryCall
// move the fault one call further per run until a save gets through. The last test goes through
// replaceFile with DOS names and looks at modes, links and targets that are not plain files.
std::string repeated(std::string_view line, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += std::string(line) + std::to_string(k) + "\r\n";
  return text;
}

const std::string kOld = repeated("the old settings ", 40);
// 34 characters, a number and CRLF over 60 lines come to 2270 bytes. The faulty calls write at
// most 97 bytes at a time, so a save needs at least 24 writes, well above the 10 runs or failures
// that the tests ask for.
const std::string kNew = repeated("the new settings, a little longer ", 60);

// Names in the directory other than the file itself.
std::vector<std::string> strays(const TempTree& tree, std::string_view keep) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(tree.path()))
    if (e.path().filename() != keep) names.push_back(e.path().filename().string());
  return names;
}

TEST(FileReplacement, AKillAtAnyCallLeavesTheOldOrTheNewFile) {
  for (const bool oldExists : {true, false}) {
    TempTree tree;
    const std::string path = tree / "KORVIDAN.CNF";
    if (oldExists) tree.file("KORVIDAN.CNF", kOld);
    std::vector<std::string> seen;
    // The runs share one tree, so what a killed run leaves is what the next one starts from.
    // Leftover temporaries are not looked at here, as a killed process cannot remove its own.
    const int runs = testing_support::killAtEveryCall(
        [&](HostFileCalls& calls) { return replaceHostFile(path, kNew, calls); },
        [&] {
          // A missing file is a right outcome just where there was none before: a kill ahead of
          // the rename then leaves nothing under this name.
          if (!tree.exists("KORVIDAN.CNF")) {
            EXPECT_FALSE(oldExists) << "the old file went";
            seen.push_back("none");
            return;
          }
          const std::string now = tree.read("KORVIDAN.CNF");
          EXPECT_TRUE(now == kNew || (oldExists && now == kOld))
              << "a cut file of " << now.size() << " bytes";
          seen.push_back(now == kNew ? "new" : "old");
        });
    EXPECT_GT(runs, 10) << "a save of many writes";
    // The last run is the one that was not killed; the first died at its first call, before
    // anything could change.
    EXPECT_EQ(seen.back(), "new");
    EXPECT_EQ(seen.front(), oldExists ? "old" : "none");
  }
}

TEST(FileReplacement, AFailureAtAnyCallKeepsTheOldFileRemovesTheTemporaryAndSaysWhy) {
  const struct {
    int err;
    DosError error;
  } cases[] = {{ENOSPC, DosError::DiskFull}, {EDQUOT, DosError::DiskFull}, {EIO, DosError::DeviceIo}};
  for (const auto& c : cases) {
    TempTree tree;
    const std::string path = tree.file("KORVIDAN.CNF", kOld);
    int failures = 0;
    testing_support::failAtEveryCall(
        c.err, [&](HostFileCalls& calls) { return replaceHostFile(path, kNew, calls); },
        [&](Status status, bool faulted) {
          const std::string now = tree.read("KORVIDAN.CNF");
          if (status) {
            EXPECT_EQ(now, kNew);
          } else {
            ++failures;
            EXPECT_TRUE(faulted);
            EXPECT_EQ(status.error(), c.error) << "errno " << c.err;
            EXPECT_EQ(now, kOld) << "errno " << c.err;
          }
          // A run fails one call and lets later ones through, so the unlink that cleans up after
          // the fault still works and no other name may remain.
          EXPECT_EQ(strays(tree, "KORVIDAN.CNF"), std::vector<std::string>{}) << "errno " << c.err;
        });
    EXPECT_GT(failures, 10) << "every write, the flush, the close and the rename can fail";
  }
}

TEST(FileReplacement, AWriteThatTakesNothingIsAFullDisk) {
  // A write that returns 0 gives neither progress nor an errno, so a loop that watched just for -1
  // would go on forever.
  struct NoRoom : HostFileCalls {
    long write(int, const char*, std::size_t) override { return 0; }
  } calls;
  TempTree tree;
  const std::string path = tree.file("A.TXT", kOld);
  EXPECT_EQ(replaceHostFile(path, kNew, calls).error(), DosError::DiskFull);
  EXPECT_EQ(tree.read("A.TXT"), kOld);
}

TEST(FileReplacement, KeepsPermissionsFollowsLinksAndRefusesDevices) {
  TempTree tree;
  Drives drives(DriveMap{}, tree.path());
  const std::string plain = tree.file("PLAIN.TXT", kOld);
  ::chmod(plain.c_str(), 0640);
  // The lower-case name has to find PLAIN.TXT. The text arrives in a new file that takes the old
  // one's place, so the mode 0640 must be carried over to it.
  ASSERT_TRUE(replaceFile(drives, "plain.txt", kNew));
  struct stat st {};
  ::stat(plain.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(tree.read("PLAIN.TXT"), kNew);

  const std::string real = tree.file("real/TARGET.TXT", kOld);
  // A rename onto the link would replace the link itself, so the save has to go to the file it
  // points to.
  std::filesystem::create_symlink(real, tree / "LINK.TXT");
  ASSERT_TRUE(replaceFile(drives, "LINK.TXT", kNew));
  EXPECT_TRUE(std::filesystem::is_symlink(tree / "LINK.TXT")) << "the link stays a link";
  EXPECT_EQ(tree.read("real/TARGET.TXT"), kNew);

  ASSERT_TRUE(replaceFile(drives, "NEW.TXT", kNew));
  EXPECT_EQ(tree.read("NEW.TXT"), kNew);

  // A rename onto the pipe would swap it for a plain file, so it is refused. REAL finds the
  // directory "real" made above, while NODIR does not exist, which is a different error.
  ASSERT_EQ(::mkfifo((tree / "PIPE").c_str(), 0600), 0);
  EXPECT_EQ(replaceFile(drives, "PIPE", kNew).error(), DosError::PathFileAccess);
  EXPECT_EQ(replaceFile(drives, "REAL", kNew).error(), DosError::PathFileAccess) << "a directory";
  EXPECT_EQ(replaceFile(drives, "NODIR\\X.TXT", kNew).error(), DosError::PathNotFound);
}

}  // namespace
}  // namespace platform::dos
