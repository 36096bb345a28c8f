// Host names shown in the screen's code page, and found again from what was shown.
#include "platform/dos/dos_names.h"

#include <gtest/gtest.h>

#include "platform/dos/directory_handle.h"
#include "platform/dos/file.h"
#include "platform/dos/find.h"
#include "tests/dos/temp_tree.h"

namespace platform::dos {
namespace {

using testing_support::TempTree;

struct NameCase {
  const char* host;
  const char* shown;
};

// In code page 437 "Ü" is 9Ah (octal 232) and "é" 82h (202); it has no CJK
// characters. A byte of another encoding, a cut sequence and an overlong form are
// bytes that are no UTF-8.
const NameCase kNames[] = {
    {"PROG.ASM", "PROG.ASM"},
    {"ÜBER.S19", "\232BER.S19"},
    {"café.asm", "caf\202.asm"},
    {"漢.S19", "_.S19"},
    {"\232BER.LST", "_BER.LST"},  // a byte of another encoding
    {"A\303.TXT", "A_.TXT"},      // a sequence cut short
    {"\300\257X", "__X"},         // an overlong "/"
    {"─LINE", "\304LINE"},        // box drawing is in the code page too
    {"☺X", "_X"},                 // the glyph of control code 01, never a name's byte
    {"😀FACE", "_FACE"},           // four bytes, one stand-in
};

TEST(DosNames, HostNamesAreShownInTheCodePageWithAStandIn) {
  for (const NameCase& c : kNames) EXPECT_EQ(dosNameOf(c.host), c.shown) << c.host;
}

TEST(DosNames, ATypedNameIsCreatedInTheHostsSpelling) {
  EXPECT_EQ(hostNameFor("\232BER.S19"), "ÜBER.S19");
  EXPECT_EQ(hostNameFor("PROG.ASM"), "PROG.ASM");
  TempTree tree;
  Drives drives(DriveMap{}, tree.path());
  ASSERT_TRUE(File::open(drives, "\232BER.S19", File::Mode::Create));
  EXPECT_TRUE(tree.exists("ÜBER.S19"));
}

// Every name a search shows opens the host file it stands for, and names
// whose DOS forms coincide still open the one with the exact spelling.
TEST(DosNames, AShownNameOpensTheRightHostFile) {
  TempTree tree;
  for (const NameCase& c : kNames) tree.file(std::string("dir/") + c.host, c.host);
  tree.file("dir/_BER.TXT", "the real underscore");
  Drives drives(DriveMap{}, tree.path());
  Result<DirectorySearch> search = DirectorySearch::findFirst(drives, "DIR\\*.*", 0);
  ASSERT_TRUE(search);
  int opened = 0;
  do {
    const DirectoryEntry& entry = search->entry();
    EXPECT_EQ(entry.name, dosNameOf(entry.hostName));
    Result<std::string> text = readWholeFile(drives, "DIR\\" + entry.name);
    ASSERT_TRUE(text) << entry.hostName;
    EXPECT_EQ(*text, entry.hostName == "_BER.TXT" ? "the real underscore" : entry.hostName);
    ++opened;
  } while (search->findNext());
  EXPECT_EQ(opened, static_cast<int>(std::size(kNames)) + 1);

  Result<ResolvedPath> resolved = drives.resolve("DIR\\\232BER.S19");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->host, tree / "dir/ÜBER.S19");
  EXPECT_EQ(resolved->dos, "C:\\dir\\\232BER.S19");
}

TEST(DosNames, TheTreeShowsDosNamesAndEntersThem) {
  TempTree tree;
  tree.file("ÜBER/deep/x.asm");
  tree.file("漢/deep/x.asm");
  Drives drives(DriveMap{}, tree.path());
  Result<DirectoryHandle> root = DirectoryHandle::open(drives, "C:\\");
  ASSERT_TRUE(root);
  std::vector<std::string> shown;
  for (const Subdirectory& sub : root->subdirectories()) {
    shown.push_back(sub.name);
    Result<DirectoryHandle> child = root->child(sub.name);
    ASSERT_TRUE(child) << sub.name;
    EXPECT_EQ(child->subdirectories().size(), 1u) << sub.name;
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"_", "\232BER"}));
}

TEST(DosNames, TheCurrentDirectoryIsShownInDosNames) {
  TempTree tree;
  tree.directory("ÜBER");
  Drives drives(DriveMap{}, tree.path());
  ASSERT_TRUE(drives.changeDirectory("\232BER"));
  EXPECT_EQ(drives.currentPath('C'), "C:\\\232BER");
  EXPECT_EQ(drives.hostCurrentDirectory(), tree / "ÜBER");
}

}  // namespace
}  // namespace platform::dos
