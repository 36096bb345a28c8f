// Find first / find next: attributes, dot entries, result errors.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>

#include "platform/dos/find.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::TempTree;

// findFirst already holds the first entry, so the loop reads before it advances. The map makes
// comparisons independent of the order in which the host lists a directory. A failed findFirst
// gives an empty map and drops the error, so tests of errors call findFirst themselves.
std::map<std::string, int> found(const Drives& drives, const std::string& pattern, std::uint8_t search) {
  std::map<std::string, int> entries;
  Result<DirectorySearch> s = DirectorySearch::findFirst(drives, pattern, search);
  if (!s) return entries;
  do entries[s->entry().name] = s->entry().attributes;
  while (s->findNext());
  return entries;
}

// The tree holds one entry for each attribute case: plain files, a name with a leading dot, a file
// without write permission, and directories with and without the dot.
class FindTest : public ::testing::Test {
 protected:
  FindTest() : drives(DriveMap{}, tree.path()) {
    tree.file("plain.asm", "abc");
    tree.file("README");
    tree.file(".hidden");
    ::chmod(tree.file("locked.asm").c_str(), 0444);
    tree.directory("src/lib");
    tree.file("src/main.asm");
    tree.directory(".git");
  }
  TempTree tree;
  Drives drives;
};

TEST_F(FindTest, GivesDosAttributes) {
  const auto all = found(drives, "C:\\*.*", attribute::kDirectory | attribute::kHidden);
  // The values are sums of bits: 0x20 for a file, 0x10 for a directory, 0x01 for read-only and
  // 0x02 for a leading dot. So locked.asm is 0x20 + 0x01 and .git is 0x10 + 0x02. README is found
  // too, as *.* also matches a name without an extension.
  const std::map<std::string, int> expected = {
      {"plain.asm", 0x20}, {"README", 0x20},  {".hidden", 0x22},
      {"locked.asm", 0x21}, {"src", 0x10}, {".git", 0x12},
  };
  EXPECT_EQ(all, expected);
}

TEST_F(FindTest, SearchAttributesDecideWhatIsFound) {
  using Names = std::map<std::string, int>;
  const auto files = found(drives, "*.*", attribute::kArchive);
  EXPECT_EQ(files.count("src"), 0u);
  EXPECT_EQ(files.count(".hidden"), 0u);
  EXPECT_EQ(files.count("locked.asm"), 1u);  // read-only files are always found
  // Search attributes of 0 still give ordinary and read-only files, and the pattern matches
  // without regard to case.
  EXPECT_EQ(found(drives, "*.ASM", 0), (Names{{"plain.asm", 0x20}, {"locked.asm", 0x21}}));
  // Without a wildcard the pattern names the directory itself, not what it contains.
  EXPECT_EQ(found(drives, "C:\\SRC", attribute::kDirectory), (Names{{"src", 0x10}}));
}

TEST_F(FindTest, DotEntriesOnlyOutsideTheRoot) {
  const auto sub = found(drives, "C:\\SRC\\*.*", attribute::kDirectory);
  // The dot entries carry 0x10 alone: their leading dot does not make them hidden.
  EXPECT_EQ(sub, (std::map<std::string, int>{{".", 0x10}, {"..", 0x10}, {"lib", 0x10}, {"main.asm", 0x20}}));
  const auto root = found(drives, "C:\\*.*", attribute::kDirectory);
  EXPECT_EQ(root.count("."), 0u);
  EXPECT_EQ(root.count(".."), 0u);
}

TEST_F(FindTest, EndsWithDosErrors) {
  // A pattern without a match in an existing directory is NoMoreFiles, the same number that ends a
  // search. A missing directory or an unmapped drive is PathNotFound.
  EXPECT_EQ(DirectorySearch::findFirst(drives, "*.XYZ", 0).error(), DosError::NoMoreFiles);
  EXPECT_EQ(DirectorySearch::findFirst(drives, "C:\\NOWHERE\\*.*", 0).error(), DosError::PathNotFound);
  EXPECT_EQ(DirectorySearch::findFirst(drives, "Q:\\*.*", 0).error(), DosError::PathNotFound);
  Result<DirectorySearch> one = DirectorySearch::findFirst(drives, "PLAIN.ASM", 0);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->entry().size, 3);
  EXPECT_EQ(one->findNext().error(), DosError::NoMoreFiles);
}

}  // namespace
}  // namespace platform::dos
