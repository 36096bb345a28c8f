// Reading a drive's tree into its cache, loading it back, the start-up's
// fresh and resumed starts and the invalidation at Exit, on temporary
// directories as drives.
#include "files/tree_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string_view>

#include "files/tree_cache.h"
#include "files/tree_record.h"
#include "tests/files/file_fixture.h"
#include "tests/ui/golden_screen.h"
#include "ui/toolkit.h"

namespace files {
namespace {

using namespace tree_chars;

// Forms a toolkit over the fixture's PC and keeps the status lines it is given. Tests lay out
// directories on the drives, call the reader, then compare the table in memory with the cache
// bytes in the home directory of drive C.
class TreeReaderTest : public FileFixture, public ::testing::Test {
 protected:
  TreeReaderTest() {
    // The mode number is appended to the text, so one string comparison checks both the message
    // and how it was to be shown.
    tk.statusLine = [this](std::string_view m, ui::StatusMode mode) {
      status.emplace_back(std::string(m) + " @" + std::to_string(ui::modeNumber(mode)));
    };
  }
  std::string cacheBytes(char drive) { return c.read(std::string("home/KORVIDA") + drive + ".TRE"); }
  // Reads the drive afresh, which also rewrites its cache file; several tests call this just for
  // that effect. The drive lines at the front of the table are cut off, so index 0 of the result
  // is the root.
  std::vector<std::string> treeOf(char drive) {
    TreeTable table;
    table.force = true;
    getTree(tk, context, table, std::string(1, drive) + ":");
    return {table.entries.begin() + table.driveCount, table.entries.end()};
  }

  ui::Toolkit tk{pc};
  std::vector<std::string> status;
};

TEST_F(TreeReaderTest, DosSrcLibExample) {
  d.directory("DOS");
  d.directory("SRC/LIB");
  d.file("SRC/prog.asm");
  TreeTable table;
  table.force = true;
  getTree(tk, context, table, "D:");

  // Entries are numbered from 1, the drives first and the directories after them. With four drives
  // the root is entry 5, and the last of the four directories is entry 8.
  ASSERT_EQ(table.driveCount, 4);
  EXPECT_EQ(table.entry(1), "         [-A-]");
  EXPECT_EQ(table.entry(4), "         [-D-]");
  // Root, DOS, SRC and LIB make four; the file prog.asm gets no record.
  ASSERT_EQ(table.directoryCount, 4);
  EXPECT_EQ(table.entry(5), fitRecord("D:\\"));
  EXPECT_EQ(table.entry(6), fitRecord(std::string{kTee, kDash} + "DOS"));
  EXPECT_EQ(table.entry(7), fitRecord(std::string{kCorner, kDash} + "SRC"));
  EXPECT_EQ(table.entry(8), fitRecord(std::string("  ") + kCorner + kDash + "LIB"));
  EXPECT_EQ(rebuildPath(table, 8), "D:\\SRC\\LIB\\");
  EXPECT_EQ(rebuildPath(table, 5), "D:\\");

  // The cache byte for byte: the count, then the four records.
  std::string expected = std::string("\x04\x00", 2);
  // The count is two bytes, low byte first, and the 26-byte records follow without separators, so
  // this cache has 2 + 4 * 26 = 106 bytes.
  for (int k = 5; k <= 8; ++k) expected += table.entry(k);
  EXPECT_EQ(cacheBytes('D'), expected);
  EXPECT_EQ(status.front(), "Reading Directory Tree of Drive D: @-3");
  EXPECT_EQ(pc.video().rowText(25), std::string(80, ' ')) << "the bottom rows are put back";

  // While reading, the counter shows the count before the last directory written.
  listTree(tk, context, "D:", false);
  // With four directories the last update happens before the fourth is counted, which leaves 0003
  // on the screen.
  EXPECT_EQ(pc.video().rowText(25).substr(62, 17), " No. Dir's: 0003 ");
}

TEST_F(TreeReaderTest, NamesSortedByCodeOrKeptInDosOrderWithNs) {
  for (const char* name : {"zeta", "Beta", "alpha", "ALPHA2"}) d.directory(name);
  // Upper case sorts before lower case by code: 'A' 65, 'B' 66, 'a' 97, 'z' 122. At level 1 the
  // branch and the dash take two characters, so names start at offset 2.
  const std::vector<std::string> sorted = treeOf('D');
  ASSERT_EQ(sorted.size(), 5u);
  EXPECT_EQ(sorted[1].substr(2, 6), "ALPHA2");
  EXPECT_EQ(sorted[2].substr(2, 4), "Beta");
  EXPECT_EQ(sorted[3].substr(2, 5), "alpha");
  EXPECT_EQ(sorted[4], fitRecord(std::string{kCorner, kDash} + "zeta"));

  TreeTable table;
  table.force = table.unsorted = true;
  getTree(tk, context, table, "D:");
  std::vector<std::string> hostOrder, shown;
  // The order of a directory iterator is unspecified, so the expected order is read from the host
  // at run time instead of being written down.
  for (const auto& entry : std::filesystem::directory_iterator(d.path()))
    hostOrder.push_back(entry.path().filename());
  // Starts at driveCount + 2 to pass over the root, which the host's listing does not contain.
  for (int k = table.driveCount + 2; k <= table.entryCount(); ++k) {
    const std::string_view name = recordParts(table.entry(k)).name;
    shown.emplace_back(name.substr(0, name.find(' ')));
  }
  EXPECT_EQ(shown, hostOrder) << "with /NS the order the host gives";
}

TEST_F(TreeReaderTest, EveryRecordOfAGeneratedTreeRebuildsItsDirectory) {
  // A set, because the loops below insert the same parents again and again. It ends with 33 paths:
  // the root, 3 + 6 + 12 for the fan-out and 11 for the chain from level 2 to 12.
  std::set<std::string> made = {"D:\\"};
  // Three levels of fan-out, and one chain down to level 12 under it.
  std::string chain = "B1";
  for (const char* top : {"A1", "B1", "C1"}) {
    for (const char* mid : {"M1", "M2"}) {
      for (const char* leaf : {"X", "Y"}) {
        d.directory(std::string(top) + "/" + mid + "/" + leaf);
        made.insert("D:\\" + std::string(top) + "\\");
        made.insert("D:\\" + std::string(top) + "\\" + mid + "\\");
        made.insert("D:\\" + std::string(top) + "\\" + mid + "\\" + leaf + "\\");
      }
    }
  }
  std::string dosChain = "D:\\B1\\";
  // The chain goes well past level 6, where records stop indenting and carry the level as a
  // number, so both ways of writing the depth are rebuilt here.
  for (int level = 2; level <= 12; ++level) {
    chain += "/L" + std::to_string(level);
    dosChain += "L" + std::to_string(level) + "\\";
    d.directory(chain);
    made.insert(dosChain);
  }
  TreeTable table;
  table.force = true;
  getTree(tk, context, table, "D:");
  std::set<std::string> rebuilt;
  for (int k = table.driveCount + 1; k <= table.entryCount(); ++k) {
    const std::string path = rebuildPath(table, k);
    rebuilt.insert(path);
    // The rebuilt path must also lead to a real directory on the host, not just look right as
    // text.
    auto resolved = drives.resolve(path);
    EXPECT_TRUE(resolved && resolved->kind == platform::dos::HostKind::Directory) << path;
  }
  EXPECT_EQ(rebuilt, made);
  // Comparing sets would hide a directory listed twice; the count of records catches that.
  EXPECT_EQ(table.directoryCount, static_cast<int>(made.size()));
}

TEST_F(TreeReaderTest, ATreeAboveTheCapacityStoresEveryRecordAndLoadsTheCapacity) {
  // The root, 20 parents and 579 children under them: 600 records.
  for (int k = 0; k < 579; ++k) d.directory("D" + std::to_string(k / 30) + "/S" + std::to_string(k % 30));
  TreeTable table;
  table.capacity = 500;
  table.force = true;
  platform::VideoMemory message;
  // The whole script has to be queued before getTree is called, since that call shows the box and
  // waits for its key. The pauses let the box appear before the screen is copied.
  for (int n = 0; n < 8; ++n) pc.pause(0);
  // Copies the screen while the box is still up; after Enter it would be gone and there would be
  // nothing to compare.
  pc.step([&message](platform::HeadlessPc& p) { message = p.video(); });
  pc.type("\r");  // the message box about /D
  getTree(tk, context, table, "D:");
  EXPECT_TRUE(matchesGoldenScreen(message, "tree_capacity_message"));
  const std::string bytes = cacheBytes('D');
  // The file holds 600 records, 15602 bytes in all, yet its count says 500: F4h 01h is 0x01F4.
  // Readers go by the count, so the records beyond it are ignored.
  EXPECT_EQ(bytes.size(), 2u + 600u * 26u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xF4\x01", 2));  // 500
  EXPECT_EQ(table.directoryCount, 500);
  EXPECT_EQ(capacityMessage("D:", 600),
            (std::vector<std::string>{"Not all of the selected drive \"D:\" was read.",
                                      "To view the entire tree, run KORVIDANE",
                                      "with the \"/D 600\" command line option."}));
  // An unused Enter would mean that the message box had not come up.
  EXPECT_TRUE(pc.scriptDone());
}

TEST_F(TreeReaderTest, AValidCacheIsUsedUnlessForced) {
  d.directory("OLD");
  treeOf('D');
  d.directory("NEW");
  TreeTable table;
  // NEW was made after the cache was written, so the count of 2, root and OLD, proves that the
  // disk was not read again. With force set the same call finds 3.
  getTree(tk, context, table, "D:");
  EXPECT_EQ(table.directoryCount, 2) << "the cache is used unchanged";
  table.force = true;
  getTree(tk, context, table, "D:");
  EXPECT_EQ(table.directoryCount, 3);
}

TEST_F(TreeReaderTest, AShorterTreeLeavesTheOldTailBehindTheCount) {
  for (const char* name : {"A", "B", "C"}) d.directory(name);
  treeOf('D');
  std::filesystem::remove(d / "B");
  std::filesystem::remove(d / "C");
  EXPECT_EQ(treeOf('D').size(), 2u);
  const std::string bytes = cacheBytes('D');
  // The first tree had four records and the second has two. The file is overwritten in place
  // without being shortened, so it keeps its length for four, and the count of 2 is what marks the
  // last two as stale.
  EXPECT_EQ(bytes.size(), 2u + 4u * 26u);
  EXPECT_EQ(bytes[0], 2);
}

TEST_F(TreeReaderTest, StartUpIsFreshWithoutAValidCacheAndResumedWithOne) {
  c.directory("WORK");
  TreeTable table;
  // True means that the tree had to be read from the disk, as no cache exists yet. Doing so writes
  // the cache that the second start below relies on.
  EXPECT_TRUE(loadTreeAtStartUp(tk, context, table));
  EXPECT_EQ(table.treeDrive, "C:");
  EXPECT_FALSE(table.force);
  EXPECT_EQ(table.entry(table.driveCount + 1), fitRecord("C:\\"));

  status.clear();
  TreeTable again;
  EXPECT_FALSE(loadTreeAtStartUp(tk, context, again)) << "after a tool run the cache is used";
  // Reading a drive announces itself on the status line, so an empty list shows that the tree came
  // from the cache alone.
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(again.entries, table.entries);

  treeOf('D');
  invalidateTreeCaches(context);
  // Invalidation sets the count to zero, which the next start-up takes as no valid cache. Drive A
  // had no cache file, and invalidating must not create one.
  EXPECT_EQ(cacheBytes('C').substr(0, 2), std::string(2, '\0'));
  EXPECT_EQ(cacheBytes('D').substr(0, 2), std::string(2, '\0'));
  EXPECT_FALSE(c.exists("home/KORVIDAA.TRE"));
  TreeTable afterExit;
  EXPECT_TRUE(loadTreeAtStartUp(tk, context, afterExit));
}

// A home that refuses the cache (here a directory where the file must go)
// costs only the cache: the tree is read from the disk, nothing is said,
// and the start goes on; the number is kept as the last error.
TEST_F(TreeReaderTest, ACacheTheHomeRefusesIsOnlyRecorded) {
  c.directory("WORK");
  c.directory("home/KORVIDAC.TRE");
  TreeTable table;
  EXPECT_TRUE(loadTreeAtStartUp(tk, context, table));
  EXPECT_EQ(table.entry(table.driveCount + 1), fitRecord("C:\\"));
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_NE(errors.lastError(), 0);
  invalidateTreeCaches(context);
  EXPECT_TRUE(messages.empty());
}

TEST_F(TreeReaderTest, ADamagedCacheIsReadAgain) {
  d.directory("ONE");
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string root = fitRecord("D:\\");
  // Each row breaks the file in another way. The bytes 00h 80h are 0x8000, which is -32768 as a
  // signed 16-bit count; the row with the cut record has 10 of its 26 bytes.
  const Case cases[] = {
      {"empty file", ""},
      {"header cut", std::string("\x05", 1)},
      {"count above the records", std::string("\x05\x00", 2) + root},
      {"record cut short", std::string("\x01\x00", 2) + root.substr(0, 10)},
      {"negative count", std::string("\x00\x80", 2) + root},
  };
  for (const Case& k : cases) {
    // The file is damaged anew in each round because getTree at the end of the round writes a good
    // cache over it.
    c.file("home/KORVIDAD.TRE", k.bytes);
    EXPECT_FALSE(treeCacheValid(context, 'D')) << k.name;
    TreeTable loaded;
    loadTree(context, loaded, "D:");  // loads only the records that are there
    EXPECT_LE(loaded.directoryCount, 1) << k.name;
    TreeTable table;
    // Without force getTree must find the cache invalid by itself and read the disk, which gives
    // the root and ONE.
    getTree(tk, context, table, "D:");
    EXPECT_EQ(table.directoryCount, 2) << k.name;
  }
}

TEST_F(TreeReaderTest, UnshowableNamesAndLinksToDirectories) {
  d.directory("ok");
  d.directory("a-name-far-too-long-for-its-record");
  d.directory("star*name");
  d.directory("back\\slash");
  d.directory("ok/inner");
  // Following this link would lead back to the root and down into the link again without end.
  std::filesystem::create_directory_symlink(d.path(), d / "ok/loop");  // back to the root
  const std::vector<std::string> records = treeOf('D');
  // The root, ok, inner and loop remain. The long name has 34 characters where level 1 has room
  // for 24, and the other two contain '*' and a backslash.
  ASSERT_EQ(records.size(), 4u);
  // "star*name" sorts after "ok", yet ok gets the corner of a last child: a name left out must not
  // count as a later sibling, or the drawing would show a branch to nothing.
  EXPECT_EQ(records[1], fitRecord(std::string{kCorner, kDash} + "ok"));
  EXPECT_EQ(records[2], fitRecord(std::string("  ") + kTee + kDash + "inner"));
  EXPECT_EQ(records[3], fitRecord(std::string("  ") + kCorner + kDash + "loop")) << "listed, not descended";
}

TEST(TreeCache, ParseNeverReadsPastTheBytes) {
  const std::string record = fitRecord("C:\\");
  // The header claims three records but two follow. The parser reports the claimed count as it
  // stands, marks the image incomplete and returns the two records that are really there.
  const std::string bytes = encodeTreeCache(3, {record, record});
  const TreeCacheImage image = parseTreeCache(bytes, 10);
  EXPECT_EQ(image.storedCount, 3);
  EXPECT_FALSE(image.complete);
  EXPECT_EQ(image.records.size(), 2u);
  // The second argument caps the records returned, even when the bytes hold more.
  EXPECT_EQ(parseTreeCache(bytes, 1).records.size(), 1u);
  EXPECT_EQ(parseTreeCache("", 10).storedCount, 0);
}

}  // namespace
}  // namespace files
