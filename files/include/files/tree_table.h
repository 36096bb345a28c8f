// The directory-tree table: the display lines the path selector pages
// through. The first `driveCount` entries are the drive entries ("[-A-]"
// behind nine blanks); the tree records of the tree drive follow, the root
// record first, each directory followed at once by its whole subtree.
//
// The environment owns one table for the whole run and hands it by
// reference to the tree reader, the path selector and the Paths commands.
// The start-up fills the switches: capacity (/D), page size (*ET*) and the
// unsorted flag (/NS). The force flag is set by a caller around one Get tree.
#pragma once

#include <string>
#include <vector>

namespace files {

struct TreeTable {
  static constexpr int kDefaultCapacity = 500;
  static constexpr int kDefaultPageSize = 300;

  std::vector<std::string> entries;  // entry k is entries[k - 1]
  int driveCount = 0;                // drive entries in front of the records
  int directoryCount = 0;            // tree records loaded, root included
  std::string treeDrive;             // "C:", the drive whose tree the table holds
  int capacity = kDefaultCapacity;   // the most records loaded from a cache
  int pageSize = kDefaultPageSize;   // table entries per page of the path selector
  bool force = false;                // read the disk even when a valid cache exists
  bool unsorted = false;             // keep the order DOS gives (/NS)

  int entryCount() const { return driveCount + directoryCount; }
  const std::string& entry(int k) const { return entries.at(static_cast<std::size_t>(k - 1)); }
};

}  // namespace files
