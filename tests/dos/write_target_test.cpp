// Writes through symbolic links: into the drives only; a dangling link or a
// link out of the drives is refused and nothing is made where it points.
#include "platform/dos/write_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/dos/file.h"
#include "platform/dos/file_replacement.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::TempTree;
namespace fs = std::filesystem;

struct Writer {
  const char* name;
  std::function<Status(const Drives&, const std::string&)> write;
};

Status openAndWrite(const Drives& drives, const std::string& path, File::Mode mode) {
  Result<File> file = File::open(drives, path, mode);
  if (!file) return file.error();
  return file->write("from the board\r\n");
}

const Writer kWriters[] = {
    {"create", [](const Drives& d, const std::string& p) { return openAndWrite(d, p, File::Mode::Create); }},
    {"append", [](const Drives& d, const std::string& p) { return openAndWrite(d, p, File::Mode::Append); }},
    {"read-write",
     [](const Drives& d, const std::string& p) { return openAndWrite(d, p, File::Mode::ReadWrite); }},
    {"replace",
     [](const Drives& d, const std::string& p) { return replaceFile(d, p, "from the board\r\n"); }},
};

class WriteTargetTest : public ::testing::Test {
 protected:
  WriteTargetTest() : drives(mapWithD(), c.path()) {}
  DriveMap mapWithD() const {
    DriveMap map;
    map.drives['C' - 'A'] = c.path();
    map.drives['D' - 'A'] = d.path();
    return map;
  }
  TempTree c, d, outside;
  Drives drives;
};

TEST_F(WriteTargetTest, ALinkOutOfTheDrivesOrDanglingIsRefusedAndNothingIsMade) {
  const std::string secret = outside.file("secret.txt", "kept\n");
  fs::create_symlink(secret, c / "OUT.TXT");
  fs::create_symlink(outside / "new.txt", c / "DANGLING.TXT");
  fs::create_symlink(c / "none/inside.txt", c / "DANGLING-IN.TXT");
  fs::create_symlink("../" + fs::path(outside.path()).filename().string() + "/secret.txt",
                     c / "RELATIVE.TXT");
  for (const Writer& w : kWriters) {
    for (const char* name : {"OUT.TXT", "DANGLING.TXT", "DANGLING-IN.TXT", "RELATIVE.TXT"}) {
      EXPECT_EQ(w.write(drives, name).error(), DosError::PermissionDenied) << w.name << " " << name;
    }
    EXPECT_EQ(outside.read("secret.txt"), "kept\n") << w.name;
    EXPECT_FALSE(outside.exists("new.txt")) << w.name;
    EXPECT_FALSE(c.exists("none")) << w.name;
    EXPECT_TRUE(fs::is_symlink(c / "OUT.TXT")) << w.name;
  }
}

TEST_F(WriteTargetTest, ALinkIntoAMappedDriveIsFollowed) {
  for (const Writer& w : kWriters) {
    const std::string same = c.file("real/same.txt", "old\r\n");
    const std::string other = d.file("other.txt", "old\r\n");
    fs::remove(c / "SAME.TXT");
    fs::remove(c / "OTHER.TXT");
    fs::create_symlink(same, c / "SAME.TXT");
    fs::create_symlink(other, c / "OTHER.TXT");
    for (const char* name : {"SAME.TXT", "OTHER.TXT"})
      EXPECT_TRUE(w.write(drives, name)) << w.name << " " << name;
    EXPECT_NE(c.read("real/same.txt").find("from the board"), std::string::npos) << w.name;
    EXPECT_NE(d.read("other.txt").find("from the board"), std::string::npos) << w.name;
    EXPECT_TRUE(fs::is_symlink(c / "SAME.TXT")) << w.name << ": the link stays";
  }
}

TEST_F(WriteTargetTest, ReadingFollowsAnyLink) {
  fs::create_symlink(outside.file("notes.txt", "shared notes"), c / "NOTES.TXT");
  Result<std::string> text = readWholeFile(drives, "NOTES.TXT");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "shared notes");
}

}  // namespace
}  // namespace platform::dos
