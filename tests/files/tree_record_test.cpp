// Tree records: the record format by level, their parts, and paths rebuilt
// from a table.
#include "files/tree_record.h"

#include <gtest/gtest.h>

namespace files {
namespace {

// Expected records are written with stand-ins for the drawing characters:
// '|' B3h, '+' C3h (tee), '`' C0h (corner), '-' C4h.
std::string drawn(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '|':
        out += tree_chars::kBar;
        break;
      case '+':
        out += tree_chars::kTee;
        break;
      case '`':
        out += tree_chars::kCorner;
        break;
      case '-':
        out += tree_chars::kDash;
        break;
      default:
        out += c;
    }
  }
  return fitRecord(out);
}

// One path down the tree: the directory of level k is the last of its
// parent for even k and has later siblings for odd k.
TEST(TreeRecord, FormatByLevel) {
  struct Case {
    int level;
    const char* expected;
  };
  // Each level takes two columns up to level 6. An ancestor with later siblings leaves a bar in
  // its column and a last child leaves a blank, so level 3 starts with the bar of level 1 and the
  // blank of level 2. From level 7 the level itself is written, right-aligned in columns 10 and
  // 11, with the dash in column 12.
  const Case cases[] = {
      {1, "+-dir1"},
      {2, "| `-dir2"},
      {3, "|   +-dir3"},
      {4, "|   | `-dir4"},
      {5, "|   |   +-dir5"},
      {6, "|   |   | `-dir6"},
      {7, "|   |   | 7-dir7"},
      {8, "|   |   | 8-dir8"},
      {9, "|   |   | 9-dir9"},
      {10, "|   |   |10-dir10"},
      {11, "|   |   |11-dir11"},
      {31, "|   |   |31-dir31"},
  };
  // The writer remembers for each level whether its directory was the last child, and draws the
  // columns of deeper records from that. The inner loop therefore writes levels 12 to 30 too,
  // although the table has no row for them.
  TreeRecordWriter writer;
  int level = 1;
  for (const Case& c : cases) {
    for (; level <= c.level; ++level) {
      const std::string record = writer.record(level, level % 2 == 0, "dir" + std::to_string(level));
      if (level == c.level) {
        EXPECT_EQ(record, drawn(c.expected)) << "level " << c.level;
        EXPECT_EQ(record.size(), 26u);
        const RecordParts parts = recordParts(record);
        // The depth stays twice the level even where the indentation has stopped: level 31 gives
        // 62, which has to come from the number in the record.
        EXPECT_EQ(parts.depth, 2 * c.level) << "level " << c.level;
        EXPECT_EQ(parts.name.substr(0, parts.name.find(' ')), "dir" + std::to_string(c.level));
      }
    }
  }
}

TEST(TreeRecord, DeepLinesPutTheirFirstDashAtPositionTwelve) {
  TreeRecordWriter writer;
  for (int level = 1; level <= 12; ++level) {
    const std::string record = writer.record(level, true, "X");
    if (level >= 6) {
      // Offset 11 is position 12. Level 6 gets there by indentation, five ancestors of two columns
      // and then the branch; deeper levels are held there by the number.
      EXPECT_EQ(record.find(tree_chars::kDash), 11u) << "level " << level;
    }
  }
  // What is left of the 26 characters after the branch: 26 - 2 = 24 at level 1 and 26 - 12 = 14
  // from level 6 on.
  EXPECT_EQ(longestNameAt(1), 24);
  EXPECT_EQ(longestNameAt(6), 14);
  EXPECT_EQ(longestNameAt(20), 14);
}

TEST(TreeRecord, RootAndCut) {
  // The root is the drive plus a backslash with its letter case unchanged, and it has depth 0
  // because no dash is drawn.
  EXPECT_EQ(rootRecord("d:"), fitRecord("d:\\"));
  EXPECT_EQ(rootRecord("C:"), "C:\\" + std::string(23, ' '));
  EXPECT_EQ(recordParts(rootRecord("C:")).depth, 0);
  EXPECT_EQ(fitRecord(std::string(30, 'x')), std::string(26, 'x'));
}

// Builds by hand the layout that paths are rebuilt from: drive lines first, then the directories.
// Both counts must agree with the entries, since record numbers are offset by the drives.
TreeTable tableOf(const std::vector<std::string>& drawnRecords, int drives = 2) {
  TreeTable table;
  for (int k = 0; k < drives; ++k)
    table.entries.push_back(std::string(9, ' ') + "[-" + static_cast<char>('A' + k) + "-]");
  table.driveCount = drives;
  for (const std::string& r : drawnRecords) table.entries.push_back(drawn(r));
  table.directoryCount = static_cast<int>(drawnRecords.size());
  return table;
}

TEST(TreeRecord, RebuildsEveryPathOfATable) {
  // TEST is the telling record: OLD and LIB stand between it and its parent SRC, and neither may
  // enter its path.
  const TreeTable table = tableOf({
      "C:\\",
      "+-DOS",
      "`-SRC",
      "  +-LIB",
      "  | `-OLD",
      "  `-TEST",
  });
  const char* expected[] = {"C:\\",           "C:\\DOS\\",           "C:\\SRC\\",
                            "C:\\SRC\\LIB\\", "C:\\SRC\\LIB\\OLD\\", "C:\\SRC\\TEST\\"};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(rebuildPath(table, table.driveCount + 1 + k), expected[k]) << "record " << k + 1;
}

TEST(TreeRecord, RebuildsAPathAtLevelEight) {
  std::vector<std::string> records = {"C:\\"};
  TreeRecordWriter writer;
  std::string expected = "C:\\";
  for (int level = 1; level <= 8; ++level) {
    records.push_back(writer.record(level, true, "D" + std::to_string(level)));
    expected += "D" + std::to_string(level) + "\\";
  }
  TreeTable table = tableOf({});
  for (const std::string& r : records) table.entries.push_back(fitRecord(r));
  table.directoryCount = static_cast<int>(records.size());
  // Since each directory here is a last child, no bars are drawn: nine blanks, the level as " 8"
  // and the dash fill the first twelve characters.
  EXPECT_EQ(table.entries.back().substr(0, 12), std::string(9, ' ') + " 8" + tree_chars::kDash);
  EXPECT_EQ(rebuildPath(table, table.entryCount()), expected);
}

TEST(TreeRecord, ATableWithoutRootGivesNoDrive) {
  const TreeTable table = tableOf({"+-DOS", "`-SRC", "  `-LIB"});
  // LIB's parent SRC is found, but above it no record of depth 0, so the path starts with the top
  // directory and has no drive.
  EXPECT_EQ(rebuildPath(table, table.entryCount()), "SRC\\LIB\\");
}

}  // namespace
}  // namespace files
