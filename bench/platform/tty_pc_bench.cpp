// Figures of the tty PC on a pseudo-terminal (xterm-256color, UTF-8):
// - the CPU an idle program uses while it waits for a key through
//   Pc::keyWaiting() (getrusage of the waiting thread, per second of wall time);
// - the bytes and time of a flush after every cell changed, and after one.
//
// Usage: bench_tty_pc [seconds of idle wait, default 10]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/tty_pc.h"
#include "pty_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
         usage.ru_stime.tv_usec / 1e6;
}

void fill(platform::Pc& pc, int variant) {
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      const int k = row * 80 + col + variant;
      const auto ch = static_cast<std::uint8_t>(k % 3 == 0 ? 0xCD : 'A' + k % 26);
      pc.video().put(row, col, ch, static_cast<std::uint8_t>(0x10 * (k % 8) + (k + 7) % 16));
    }
  }
}

struct Update {
  double bytes = 0;
  double microseconds = 0;
};

template <typename Change>
Update measure(platform::Pc& pc, platform::testing::PtyTerminal& pty, int rounds, Change change) {
  Update total;
  for (int i = 0; i < rounds; ++i) {
    change(i);
    const auto start = Clock::now();
    pc.flush();
    total.microseconds += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    total.bytes += static_cast<double>(pty.settledOutput(20).size());
  }
  return {total.bytes / rounds, total.microseconds / rounds};
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  setenv("LC_ALL", "C.UTF-8", 1);
  platform::testing::PtyTerminal pty;
  pty.startReading();
  platform::TtyOptions options;
  options.inputFd = options.outputFd = pty.slave();
  options.terminalType = "xterm-256color";
  auto pc = platform::makeTtyPc(options);

  fill(*pc, 0);
  pc->flush();
  pty.settledOutput();
  const Update full = measure(*pc, pty, 20, [&](int i) { fill(*pc, i + 1); });
  const Update one = measure(*pc, pty, 50, [&](int i) {
    pc->video().put(12, 40, static_cast<std::uint8_t>('a' + i % 26), static_cast<std::uint8_t>(0x1E + i % 2));
  });
  std::printf("full-screen change: %.0f bytes, %.0f us per flush\n", full.bytes, full.microseconds);
  std::printf("one changed cell:   %.0f bytes, %.1f us per flush\n", one.bytes, one.microseconds);

  const double threadStart = cpuSeconds(RUSAGE_THREAD);
  const double processStart = cpuSeconds(RUSAGE_SELF);
  const auto wallStart = Clock::now();
  long polls = 0;
  while (std::chrono::duration<double>(Clock::now() - wallStart).count() < seconds) {
    if (pc->keyWaiting()) pc->readKey();
    ++polls;
  }
  const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
  const double thread = cpuSeconds(RUSAGE_THREAD) - threadStart;
  const double process = cpuSeconds(RUSAGE_SELF) - processStart;
  std::printf(
      "idle keyWaiting() for %.1f s: %ld polls, waiting thread %.3f%% of a core (%.2f ms CPU per second), "
      "whole process incl. the pty reader %.3f%%\n",
      wall, polls, 100.0 * thread / wall, 1000.0 * thread / wall, 100.0 * process / wall);
  return 0;
}
