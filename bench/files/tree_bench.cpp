// Figures of the directory tree on a generated tree of 10 000 directories
// (10 top directories, 10 below each, 98 or 99 below each of those):
// - reading the tree from the disk into its cache (Get tree, forced);
// - loading the table back from the cache (Load tree);
// - `find DIR -type d` over the same tree, for comparison.
// Each figure is the best of a few runs, after one run to warm the caches.
//
// Usage: bench_tree [runs, default 5]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "files/tree_cache.h"
#include "files/tree_reader.h"
#include "platform/dos/start_up.h"
#include "platform/headless_pc.h"
#include "ui/toolkit.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDirectories = 10000;

std::string makeTree() {
  std::string pattern = (fs::temp_directory_path() / "korvidane-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  const fs::path drive = fs::path(pattern) / "drive";
  int made = 0;
  for (int top = 0; top < 10; ++top) {
    for (int mid = 0; mid < 10; ++mid) {
      fs::create_directories(drive / ("TOP" + std::to_string(top)) / ("MID" + std::to_string(mid)));
    }
  }
  made = 110;
  for (int k = 0; made < kDirectories; ++k, ++made) {
    fs::create_directory(drive / ("TOP" + std::to_string(k % 10)) / ("MID" + std::to_string(k / 10 % 10)) /
                         ("LEAF" + std::to_string(k)));
  }
  fs::create_directory(fs::path(pattern) / "home");
  return pattern;
}

double bestSeconds(int runs, const std::function<void()>& work) {
  work();  // warm the caches
  double best = 1e9;
  for (int k = 0; k < runs; ++k) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

void runFind(const std::string& directory) {
  const char* argv[] = {"find", directory.c_str(), "-type", "d", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "find", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
    std::perror("find");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string root = makeTree();

  platform::dos::DriveMap map;
  map.drives['C' - 'A'] = root + "/home";
  map.drives['D' - 'A'] = root + "/drive";
  platform::dos::Drives drives(map, root + "/home");
  platform::HeadlessPc pc;
  platform::dos::ErrorHandler errors(pc);
  files::FileContext context{drives, errors, platform::dos::homeDirectory(drives), 4, "C:"};
  ui::Toolkit tk(pc);
  files::TreeTable table;
  table.capacity = kDirectories + 1;  // all of them: above what /D allows (5000)

  table.force = true;
  const double reading = bestSeconds(runs, [&] { files::getTree(tk, context, table, "D:"); });
  table.force = false;
  const double loading = bestSeconds(runs, [&] { files::loadTree(context, table, "D:"); });
  const double finding = bestSeconds(runs, [&] { runFind(root + "/drive"); });

  std::printf("directories in the tree: %d (records %d)\n", kDirectories, table.directoryCount);
  std::printf("read tree from the disk into the cache: %8.1f ms\n", reading * 1e3);
  std::printf("load tree from the cache:                %8.1f ms\n", loading * 1e3);
  std::printf("find DIR -type d:                        %8.1f ms\n", finding * 1e3);
  fs::remove_all(root);
  return 0;
}
