// Replacing a file whole: a save killed or failing at any host call leaves
// the old file or the new one, never a cut one, and no temporary behind.
#include "platform/dos/file_replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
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
  ASSERT_TRUE(replaceFile(drives, "plain.txt", kNew));
  struct stat st {};
  ::stat(plain.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(tree.read("PLAIN.TXT"), kNew);

  const std::string real = tree.file("real/TARGET.TXT", kOld);
  std::filesystem::create_symlink(real, tree / "LINK.TXT");
  ASSERT_TRUE(replaceFile(drives, "LINK.TXT", kNew));
  EXPECT_TRUE(std::filesystem::is_symlink(tree / "LINK.TXT")) << "the link stays a link";
  EXPECT_EQ(tree.read("real/TARGET.TXT"), kNew);

  ASSERT_TRUE(replaceFile(drives, "NEW.TXT", kNew));
  EXPECT_EQ(tree.read("NEW.TXT"), kNew);

  ASSERT_EQ(::mkfifo((tree / "PIPE").c_str(), 0600), 0);
  EXPECT_EQ(replaceFile(drives, "PIPE", kNew).error(), DosError::DeviceUnavailable);
  EXPECT_EQ(replaceFile(drives, "REAL", kNew).error(), DosError::PathFileAccess) << "a directory";
  EXPECT_EQ(replaceFile(drives, "NODIR\\X.TXT", kNew).error(), DosError::PathNotFound);
}

// The tests run as root, as the program may: a save must not hand the file to root.
TEST(FileReplacement, ASaveThroughALinkKeepsTheTargetsOwnerAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing a file's owner needs root";
  TempTree tree;
  Drives drives(DriveMap{}, tree.path());
  const std::string real = tree.file("dotfiles/KORVIDAN.CNF", kOld);
  ASSERT_EQ(::chown(real.c_str(), 1234, 1234), 0);
  ASSERT_EQ(::chmod(real.c_str(), 0604), 0);
  std::filesystem::create_symlink(real, tree / "KORVIDAN.CNF");
  ASSERT_TRUE(replaceFile(drives, "KORVIDAN.CNF", kNew));
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 1234u);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(tree.read("dotfiles/KORVIDAN.CNF"), kNew);
}

// A user who may not give the file to its owner does not take it over either.
TEST(FileReplacement, ASaveThatCannotKeepTheOwnerIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up another user's file";
  TempTree tree;
  const std::string path = tree.file("KORVIDAN.CNF", kOld);
  ASSERT_EQ(::chown(path.c_str(), 4321, 4321), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(tree.path().c_str(), 0777), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(1234) != 0 || ::setuid(1234) != 0) ::_exit(2);
    ::_exit(replaceHostFile(path, kNew).error() == DosError::PermissionDenied ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused with PermissionDenied";
  EXPECT_EQ(tree.read("KORVIDAN.CNF"), kOld);
  EXPECT_EQ(strays(tree, "KORVIDAN.CNF"), std::vector<std::string>{}) << "no temporary left";
}

// Temporaries of killed saves go at the next save of the file; a running
// save's temporary, other names and other patterns stay.
TEST(FileReplacement, TheNextSaveRemovesTheTemporariesOfKilledSaves) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone), alive = std::to_string(::getppid());
  const struct {
    std::string name;
    int secondsOld;
    bool removed;
  } cases[] = {
      {".KORVIDAN.CNF." + dead + ".aB3xYz", 60, true},        // its process is gone
      {".KORVIDAN.CNF." + dead + ".aB3xYq", 0, false},        // just written: perhaps another host's save
      {".KORVIDAN.CNF." + alive + ".aB3xYz", 60, false},      // a save still running
      {".KORVIDAN.CNF." + alive + ".aB3xYy", 20 * 60, true},  // no save takes that long
      {".KORVIDAN.CNF.Q1w2E3", 20 * 60, true},                // the form without a process
      {".KORVIDAN.CNF.Q1w2E4", 60, false},
      {".KORVIDAN.CNF." + dead + ".toolong7", 20 * 60, false},  // not our pattern
      {".KORVIDAN.CNF.bak", 20 * 60, false},
      {".KORVIDAN.U01." + dead + ".aB3xYz", 20 * 60, false},  // another file's
      {"KORVIDAN.CNF." + dead + ".aB3xYz", 20 * 60, false},
  };
  TempTree tree;
  const std::string path = tree.file("KORVIDAN.CNF", kOld);
  const std::time_t now = std::time(nullptr);
  for (const auto& c : cases) {
    const std::string stray = tree.file(c.name, "stray");
    const struct timespec times[2] = {{now - c.secondsOld, 0}, {now - c.secondsOld, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, stray.c_str(), times, 0), 0);
  }
  ASSERT_TRUE(replaceHostFile(path, kNew));
  for (const auto& c : cases) EXPECT_EQ(tree.exists(c.name), !c.removed) << c.name;
  EXPECT_EQ(tree.read("KORVIDAN.CNF"), kNew);
}

TEST(FileReplacement, KilledSavesLeaveNoStrayAfterTheNextSave) {
  TempTree tree;
  const std::string path = tree.file("KORVIDAN.CNF", kOld);
  testing_support::killAtEveryCall([&](HostFileCalls& calls) { return replaceHostFile(path, kNew, calls); },
                                   [] {});
  const std::vector<std::string> left = strays(tree, "KORVIDAN.CNF");
  EXPECT_FALSE(left.empty()) << "the kills left temporaries to clear";
  // Time passes before the program is started again and saves.
  const std::time_t then = std::time(nullptr) - 60;
  const struct timespec times[2] = {{then, 0}, {then, 0}};
  for (const std::string& name : left) ::utimensat(AT_FDCWD, (tree / name).c_str(), times, 0);
  ASSERT_TRUE(replaceHostFile(path, kNew));
  EXPECT_EQ(strays(tree, "KORVIDAN.CNF"), std::vector<std::string>{});
}

}  // namespace
}  // namespace platform::dos
