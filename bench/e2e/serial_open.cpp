// What a serial open costs: the first open of a board's pty (which asks the
// kernel once whether the pty is another session's terminal, so the number
// of processes should not matter), opening it again while it is held
// (setting the line anew), and the once-a-second retry on a line another
// program holds (the judgement stands, so nothing is asked again).
//
// Run by hand: bench_serial_open [ROUNDS]  (default 200). Prints the median
// time of each and the number of processes the table held.
#include <fcntl.h>
#include <pty.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/serial/device_transport.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::serial::DeviceTransport;
using platform::serial::LineSettings;
using Attempt = platform::serial::SerialTransport::Attempt;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <typename Step>
double timed(int rounds, Step step) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = Clock::now();
    step();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return median(times);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    std::perror("openpty");
    return 1;
  }
  const std::string path = ttyname(slave);
  close(slave);
  std::size_t processes = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc"))
    processes += std::isdigit(static_cast<unsigned char>(entry.path().filename().string()[0])) ? 1 : 0;

  DeviceTransport transport([&](int) { return path; });
  const LineSettings line;
  const double first = timed(rounds, [&] {
    transport.open(line, Attempt::First);
    transport.close(true);
  });
  transport.open(line, Attempt::First);
  const double again = timed(rounds, [&] { transport.setAnew(line); });
  transport.close(true);

  const int holder = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  flock(holder, LOCK_EX | LOCK_NB);
  const double retry = timed(rounds, [&] { transport.open(line, Attempt::First); });
  close(holder);

  std::printf(
      "serial open of a pty, %zu processes: first open %.3f ms, set anew while held %.3f ms, "
      "retry on a line in use %.3f ms (%u kernel looks, %u table reads in all)\n",
      processes, first, again, retry, transport.terminalProbes(), transport.terminalScans());
  close(master);
  return 0;
}
