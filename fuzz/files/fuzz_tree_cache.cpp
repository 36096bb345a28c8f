// The tree cache on any bytes: read back through a cache file on a
// temporary drive as Load tree does, and every loaded record turned back
// into a path and paged as the path selector does.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/path_selector.h"
#include "files/tree_cache.h"
#include "files/tree_record.h"
#include "platform/dos/start_up.h"
#include "platform/headless_pc.h"

namespace {

namespace fs = std::filesystem;

struct Drive {
  Drive() {
    std::string pattern = (fs::temp_directory_path() / "korvidane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    home = pattern;
    map.drives['C' - 'A'] = home;
  }
  ~Drive() { fs::remove_all(home); }
  std::string home;
  platform::dos::DriveMap map;
  platform::dos::Drives drives{map, home};
  platform::HeadlessPc pc;
  platform::dos::ErrorHandler errors{pc};
  files::FileContext context{drives, errors, platform::dos::homeDirectory(drives), 3, "C:"};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Drive drive;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(drive.home + "/KORVIDAC.TRE", std::ios::binary | std::ios::trunc) << bytes;

  files::TreeTable table;
  table.capacity = 300;
  table.pageSize = 50;
  files::loadTree(drive.context, table, "C:");
  const int stored = files::parseTreeCache(bytes, 0).storedCount;
  if (files::treeCacheValid(drive.context, 'C') && table.directoryCount != std::min(table.capacity, stored)) {
    std::abort();  // a valid cache loads all it counts, up to the capacity
  }
  for (int k = table.driveCount + 1; k <= table.entryCount(); ++k) {
    if (files::rebuildPath(table, k).empty()) std::abort();  // every path ends with a backslash
  }
  for (int page = 0; page < files::selectorPageCount(table); ++page) files::selectorPage(table, "C:", page);
  return 0;
}
