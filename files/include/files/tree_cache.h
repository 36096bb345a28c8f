// The tree cache, KORVIDA?.TRE in the home directory (KORVIDAC.TRE for C:),
// so that a restart after a tool run does not read the disk again.
//
//   offset 0   16-bit little-endian directory count; 0 marks the cache stale
//   offset 2   26 bytes per tree record, root first, in table order
//
// The file may hold more records than the count says (a tree cut to the
// capacity, or the tail of a longer earlier tree); only the first count are
// valid. A cache whose count is 0 or negative, or whose file ends before
// the counted records, is not valid: the tree is read again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/file_context.h"
#include "files/tree_table.h"

namespace files {

inline constexpr std::size_t kTreeCacheHeader = 2;

// Home directory + "\KORVIDA" + letter + ".TRE".
std::string treeCachePath(const FileContext& context, char driveLetter);

struct TreeCacheImage {
  int storedCount = 0;               // the count as stored (negative when the file says so)
  std::vector<std::string> records;  // the valid records read, at most the limit asked for
  bool complete = false;             // the file holds every counted record
};

// The cache bytes taken apart: at most `limit` records are kept. A file
// shorter than its header reads as count 0; a record cut short is dropped.
TreeCacheImage parseTreeCache(std::string_view bytes, int limit);

// The bytes of a cache holding `records` with the count `count`.
std::string encodeTreeCache(int count, const std::vector<std::string>& records);

// The cache of a drive read from disk (nothing when it does not exist or
// cannot be read); at most `limit` records.
TreeCacheImage readTreeCache(FileContext& context, char driveLetter, int limit);

// A cache with a positive count and all its counted records.
bool treeCacheValid(FileContext& context, char driveLetter);

// Load tree: the drive entries for A up to the drive count, then the
// smaller of capacity and count records of the drive's cache.
void loadTree(FileContext& context, TreeTable& table, std::string_view drive);
// The same from records in hand (a tree read where its cache cannot be kept).
void loadTreeRecords(FileContext& context, TreeTable& table, std::vector<std::string> records);

// Writes `bytes` over the start of the drive's cache (created when
// missing, never truncated). A failure goes through the error handler.
bool writeTreeCache(FileContext& context, char driveLetter, std::string_view bytes);

// At File > Exit: count 0 into the cache of every drive from A to the drive
// count whose cache exists, so the next start reads the tree afresh.
void invalidateTreeCaches(FileContext& context);

}  // namespace files
