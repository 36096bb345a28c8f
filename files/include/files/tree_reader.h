// Reading a drive's directory tree into its cache, and the calls around it:
// Get tree, the start-up's choice between a fresh and a resumed start.
//
// The tree is read depth first: each directory is followed at once by its
// whole subtree, the directories of one parent in sorted order (the order
// DOS gives with /NS). Directories of level 32 and below are not read. The
// records are built in memory and written over the start of the cache in one
// piece, so an interrupted reading never leaves a half-written cache behind
// a valid count. The progress counter on the last row is the only output;
// it is drawn once a frame, not once a directory. Each directory is opened
// once, relative to its parent, and a plain directory needs no stat
// (platform/dos/directory_handle.h).
//
// Directories that cannot be shown are left out with their subtrees: a name
// too long for its 26-cell record, or one the path rebuilt from the record
// would not find again (leading or trailing blanks, a backslash, wildcards,
// control codes). A symbolic link to a directory is listed but not descended, so a
// link back up the tree cannot repeat the tree inside itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_context.h"
#include "files/tree_table.h"
#include "ui/toolkit.h"

namespace files {

struct TreeReading {
  std::vector<std::string> records;  // root first, every directory read
};

// The records of a drive's tree ("C:"), showing the progress counter.
TreeReading listTree(ui::Toolkit& tk, FileContext& context, std::string_view drive, bool unsorted);

// Read tree: unless the drive's cache is valid and the force flag clear,
// reads the tree into the cache; a tree above the capacity stores every
// record, the count cut to the capacity, and says how to start with /D.
// Answers the records read when the cache could not be written (a home
// that refuses it), so the caller can use them all the same.
std::optional<std::vector<std::string>> readTree(ui::Toolkit& tk, FileContext& context, TreeTable& table,
                                                 std::string_view drive);

// Get tree: reads the tree when needed (as readTree) with the mouse hidden,
// then loads the table from the cache (or from the reading, without one).
void getTree(ui::Toolkit& tk, FileContext& context, TreeTable& table, std::string_view drive);

// The start-up's tree: from a valid cache of the current drive (a resumed
// start, after the chain launcher ran tools), else read from the disk with
// the force flag (a fresh start). Sets the tree drive. True on a fresh start.
bool loadTreeAtStartUp(ui::Toolkit& tk, FileContext& context, TreeTable& table);

// The three lines of the message shown when a tree has more directories
// than the capacity.
std::vector<std::string> capacityMessage(std::string_view drive, int count);

}  // namespace files
