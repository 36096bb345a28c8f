// The directories the tree walks: those a DOS search for directories finds.
#include "platform/dos/directory_handle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

TEST(DirectoryHandle, ListsWhatADosDirectorySearchWouldAndMarksLinks) {
  testing_support::TempTree tree;
  tree.directory("SRC/LIB");
  tree.directory("Docs");
  tree.directory(".hidden");
  tree.file("file.txt");
  std::filesystem::create_directory_symlink(tree / "SRC", tree / "toSrc");
  std::filesystem::create_symlink(tree / "file.txt", tree / "toFile");
  std::filesystem::create_symlink(tree / "gone", tree / "dangling");
  Drives drives(DriveMap{}, tree.path());

  Result<DirectoryHandle> root = DirectoryHandle::open(drives, "C:\\");
  ASSERT_TRUE(root);
  std::vector<Subdirectory> subs = root->subdirectories();
  // The test does not rely on the listing order, so the names are sorted before they are indexed.
  std::sort(subs.begin(), subs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  ASSERT_EQ(subs.size(), 3u);
  EXPECT_EQ(subs[0].name, "Docs");
  EXPECT_EQ(subs[1].name, "SRC");
  EXPECT_EQ(subs[2].name, "toSrc");
  EXPECT_FALSE(subs[1].link);
  EXPECT_TRUE(subs[2].link);

  Result<DirectoryHandle> src = root->child("SRC");
  ASSERT_TRUE(src);
  ASSERT_EQ(src->subdirectories().size(), 1u);
  EXPECT_EQ(src->subdirectories().front().name, "LIB") << "read again from the start";
  EXPECT_FALSE(root->child("toSrc")) << "a link is not descended";
  EXPECT_FALSE(root->child("missing"));
  // FILE.TXT finds file.txt, but a file is no directory, so the answer is the same as for the
  // unmapped drive Q: below.
  EXPECT_EQ(DirectoryHandle::open(drives, "C:\\FILE.TXT\\").error(), DosError::PathNotFound);
  EXPECT_EQ(DirectoryHandle::open(drives, "Q:\\").error(), DosError::PathNotFound);
}

}  // namespace
}  // namespace platform::dos
