// The directory tree reader beside `find -type d`, on the same generated
// tree of 10 000 directories (10 top directories, 10 below each, 98 or 99
// below each of those), in one run:
// - reading the tree from the disk into its cache (Get tree, forced), as a
//   fresh start does;
// - `find DIR -type d` over the same tree, the peer (its output to /dev/null);
// - loading the table back from the cache (Load tree), as a resumed start does.
// Each figure is the best of a few runs after one run to warm the caches;
// the ratio is tree reading / find (the goal: at most 1.2).
//
// Usage: bench_tree [runs, default 5]
//        bench_tree --read-once   one reading and nothing else, for counting
//                                 its system calls (strace -c bench_tree --read-once)
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/tree_cache.h"
#include "files/tree_reader.h"
#include "platform/dos/start_up.h"
#include "platform/headless_pc.h"
#include "ui/toolkit.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDirectories = 10000;

void makeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

// Made with bare mkdir calls, so a count of system calls sees the reading only.
std::string makeTree() {
  std::string root = (std::filesystem::temp_directory_path() / "korvidane-bench-XXXXXX").string();
  if (::mkdtemp(root.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  const std::string drive = root + "/drive";
  makeDirectory(drive);
  makeDirectory(root + "/home");
  int made = 0;
  for (int top = 0; top < 10; ++top) {
    makeDirectory(drive + "/TOP" + std::to_string(top));
    for (int mid = 0; mid < 10; ++mid)
      makeDirectory(drive + "/TOP" + std::to_string(top) + "/MID" + std::to_string(mid));
  }
  made = 110;
  for (int k = 0; made < kDirectories; ++k, ++made) {
    makeDirectory(drive + "/TOP" + std::to_string(k % 10) + "/MID" + std::to_string(k / 10 % 10) + "/LEAF" +
                  std::to_string(k));
  }
  return root;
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

// A program run to its end with its output to /dev/null.
void run(const std::vector<const char*>& words) {
  std::vector<char*> argv;
  for (const char* w : words) argv.push_back(const_cast<char*>(w));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const bool readOnce = argc > 1 && std::string_view(argv[1]) == "--read-once";
  const int runs = argc > 1 && !readOnce ? std::max(1, std::atoi(argv[1])) : 5;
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

  if (readOnce) {
    files::getTree(tk, context, table, "D:");
    std::printf("directories read: %d\n", table.directoryCount - 1);
  } else {
    const double reading = bestSeconds(runs, [&] { files::getTree(tk, context, table, "D:"); });
    const double finding = bestSeconds(runs, [&] { run({"find", (root + "/drive").c_str(), "-type", "d"}); });
    table.force = false;
    const double loading = bestSeconds(runs, [&] { files::loadTree(context, table, "D:"); });

    std::printf("directories in the tree: %d (records %d)\n", kDirectories, table.directoryCount);
    std::printf("tree reader, disk to cache (fresh start): %8.1f ms\n", reading * 1e3);
    std::printf("find DIR -type d (peer):                  %8.1f ms\n", finding * 1e3);
    std::printf("ratio tree reader / find:                 %8.2f (goal <= 1.20)\n", reading / finding);
    std::printf("load tree from the cache (resumed start): %8.1f ms\n", loading * 1e3);
  }
  run({"rm", "-rf", root.c_str()});  // in another process, out of the count
  return 0;
}
