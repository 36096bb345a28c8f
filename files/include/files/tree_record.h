// Tree records: the 26-character display lines of the directory tree, and
// the way back from a chosen line to its directory path.
//
// A directory at level L (1 under the root) is indentation + branch + name:
//
//   level     indentation                               branch
//   1         none                                      C3 C4 (├─), C0 C4 (└─) for the last
//   2 to 6    continuation strings of levels 2..L       as level 1
//   7 to 9    continuation strings of levels 2..6       blank, level digit, C4
//             without their last character (9 cells)
//   10 up     as 7 to 9                                 two level digits, C4
//
// The continuation string of level k is "│ " when the parent (level k - 1)
// has a later sibling and two blanks when it is the last; so from level 6 on
// the first C4 is always at position 12, and a number above 6 at positions
// 10 and 11 gives the depth of a deep line. The root record is "C:\".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/tree_table.h"

namespace files {

namespace tree_chars {
inline constexpr char kTee = '\xC3';     // ├
inline constexpr char kCorner = '\xC0';  // └
inline constexpr char kBar = '\xB3';     // │
inline constexpr char kDash = '\xC4';    // ─
}  // namespace tree_chars

inline constexpr int kTreeRecordWidth = 26;
// Levels 1 to this have their own continuation strings; deeper lines show a number.
inline constexpr int kDrawnLevels = 6;
// The level at which reading stops: directories of level 32 and below are not read.
inline constexpr int kDeepestLevel = 32;

// The continuation strings of the levels being written, and the records
// they make. One per reading of a tree.
class TreeRecordWriter {
 public:
  // The record of a directory at `level` (1 and up) named `name`; `last`
  // when it is the last directory of its parent. For levels up to 6 this
  // also sets the continuation string of level + 1 for its subtree.
  std::string record(int level, bool last, std::string_view name);

 private:
  std::string indentation(int level) const;
  std::array<std::string, kDrawnLevels + 2> continuation_{};  // index = level
};

// The root record of a drive ("C:" gives "C:\").
std::string rootRecord(std::string_view drive);

// A text blank-padded on the right and cut to 26 cells.
std::string fitRecord(std::string_view text);

// The longest name a directory at `level` can have and still fit its record.
int longestNameAt(int level);

struct RecordParts {
  int depth = 0;          // 0 for the root record, 2L for a level-L directory
  std::string_view name;  // with any trailing blanks
};
RecordParts recordParts(std::string_view record);

// The directory path of table entry k (a tree record), ending with a
// backslash: its name, preceded by the names of the records above it of
// smaller depth, up to the root record ("C:\SRC\LIB\"; the root alone
// gives "C:\"). Only tree records are looked at, so a table without a root
// record gives the names found and no drive.
std::string rebuildPath(const TreeTable& table, int k);

}  // namespace files
