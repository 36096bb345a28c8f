// Runs the xasm program itself, end to end (reading the source, writing the
// object file and, when asked, the listing to a file), and GNU as for the
// 68HC11 (m68hc11-as) on the same generated programs of 20,000 and 200,000
// lines, in one run, and prints the median times and the ratios:
//
//   xasm, no listing                    against GNU as (goal: at most 0.5)
//   xasm, listing + cross reference     against GNU as without listing
//                                       (goal: at most 1.0)
//   xasm11 on a 68HC11 program          against GNU as on the same program
//
// Usage: bench_xasm_vs_gnu_as [runs]   (default 7 runs per figure)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_generator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using xasm::bench::Cpu;
using xasm::bench::Syntax;

// Runs `argv` in `dir` with standard output sent to `stdoutFile`; answers
// the wall time in seconds, or a negative value when the run failed.
double timeRun(const fs::path& dir, const std::vector<std::string>& argv,
               const fs::path& stdoutFile) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed.count() : -1;
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

struct Figure {
  std::string label;
  std::vector<std::string> argv;
  std::string stdoutName;
  double seconds = 0;
};

void measure(const fs::path& dir, std::vector<Figure>& figures, int runs) {
  // Interleaved, so a slow moment of the machine hits every figure alike.
  std::vector<std::vector<double>> times(figures.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
      const double t = timeRun(dir, figures[i].argv, dir / figures[i].stdoutName);
      if (t < 0) {
        std::fprintf(stderr, "failed: %s (see %s)\n", figures[i].label.c_str(),
                     (dir / figures[i].stdoutName).c_str());
        std::exit(1);
      }
      times[i].push_back(t);
    }
  }
  for (std::size_t i = 0; i < figures.size(); ++i) figures[i].seconds = median(times[i]);
}

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void compare(const fs::path& dir, int lines, Cpu cpu, int runs) {
  const std::string size = std::to_string(lines);
  const std::string stem = (cpu == Cpu::m68hc11 ? "hc11_" : "m6800_") + size;
  write(dir / (stem + ".asm"), xasm::bench::generateProgram(lines, cpu, Syntax::xasm));
  write(dir / (stem + ".s"), xasm::bench::generateProgram(lines, cpu, Syntax::gnu));
  const std::string program = cpu == Cpu::m68hc11 ? XASM11_PROGRAM : XASM_PROGRAM;
  const std::string name = fs::path(program).filename().string();

  std::vector<Figure> figures = {
      {"m68hc11-as, no listing", {M68HC11_AS, "-o", stem + ".o", stem + ".s"}, stem + ".as.out"},
      {name + ", no listing", {program, stem + ".asm"}, stem + ".nolist.lst"},
      {name + ", listing + cross reference", {program, stem + ".asm", "-", "l", "cre"},
       stem + ".lst"},
  };
  measure(dir, figures, runs);
  const double gnu = figures[0].seconds;
  std::printf("\n%s lines, %s program (median of %d runs)\n", size.c_str(),
              cpu == Cpu::m68hc11 ? "68HC11" : "6800", runs);
  for (const Figure& f : figures) {
    std::printf("  %-40s %8.4f s   ratio to GNU as %.2f\n", f.label.c_str(), f.seconds,
                f.seconds / gnu);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const fs::path dir = fs::temp_directory_path() / ("bench_xasm_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::printf("xasm against GNU as for the 68HC11, %u cores\n",
              static_cast<unsigned>(sysconf(_SC_NPROCESSORS_ONLN)));
  std::printf("goals: no listing at most 0.50 of GNU as; listing + cross reference at most 1.00\n");
  for (const int lines : {20000, 200000}) compare(dir, lines, Cpu::m6800, runs);
  compare(dir, 200000, Cpu::m68hc11, runs);
  fs::remove_all(dir);
  return 0;
}
