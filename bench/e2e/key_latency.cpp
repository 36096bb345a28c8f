// Key-to-line latency of korvidan: how long a key typed at korvidan's
// terminal takes to reach the serial line.
//
// This program is both ends at once: it makes a pseudo-terminal for the
// serial line (its slave reachable through a symbolic link, as boardsim's
// is) and another one as korvidan's terminal, starts korvidan on the latter
// in the given home directory, and then types one key at a time into the
// terminal, timing each until the byte arrives on the line. tmux is not in
// the way, so the figure is korvidan's own: terminal input, the main loop,
// the terminal step and the serial driver.
//
// Run by hand (bench_serial_e2e.sh does):
//   bench_key_latency KORVIDAN HOME LINK [KEYS]
// with HOME made by `korvidane-setup --com1 LINK HOME`. Prints the median,
// the 90th percentile and the largest of KEYS (default 50) latencies.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Pty {
  int master = -1;
  int slave = -1;
};

Pty openRawPty(int rows, int cols) {
  Pty pty;
  winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
  if (openpty(&pty.master, &pty.slave, nullptr, nullptr, &size) != 0) {
    std::perror("openpty");
    std::exit(1);
  }
  termios raw{};
  tcgetattr(pty.slave, &raw);
  cfmakeraw(&raw);
  tcsetattr(pty.slave, TCSANOW, &raw);
  return pty;
}

// Reads what korvidan draws and drops it, so its output never blocks;
// returns when `line` has a byte or the time is up.
bool waitForLine(int terminal, int line, Clock::time_point until) {
  char chunk[65536];
  while (Clock::now() < until) {
    pollfd fds[2] = {{terminal, POLLIN, 0}, {line, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (poll(fds, 2, static_cast<int>(std::max<long long>(left, 0))) <= 0) continue;
    if (fds[0].revents & POLLIN) [[maybe_unused]] auto n = read(terminal, chunk, sizeof chunk);
    if (fds[1].revents & POLLIN) return true;
  }
  return false;
}

void drainFor(int terminal, int line, std::chrono::milliseconds time) {
  const auto until = Clock::now() + time;
  char chunk[65536];
  while (waitForLine(terminal, line, until)) [[maybe_unused]] auto n = read(line, chunk, sizeof chunk);
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s KORVIDAN HOME LINK [KEYS]\n", argv[0]);
    return 2;
  }
  const std::string korvidan = argv[1], home = argv[2], link = argv[3];
  const int keys = argc > 4 ? std::atoi(argv[4]) : 50;

  Pty line = openRawPty(0, 0);
  unlink(link.c_str());
  if (symlink(ttyname(line.slave), link.c_str()) != 0) {
    std::perror("symlink");
    return 1;
  }
  close(line.slave);  // korvidan opens it by the link; the master keeps it alive

  Pty terminal = openRawPty(25, 80);
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    ioctl(terminal.slave, TIOCSCTTY, 0);
    dup2(terminal.slave, 0);
    dup2(terminal.slave, 1);
    dup2(terminal.slave, 2);
    if (chdir(home.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    execl(korvidan.c_str(), korvidan.c_str(), "/RS", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(terminal.slave);

  // Start-up, then one key to see that the port is open.
  drainFor(terminal.master, line.master, std::chrono::milliseconds(1500));
  bool ready = false;
  for (int attempt = 0; attempt < 10 && !ready; ++attempt) {
    [[maybe_unused]] auto n = write(terminal.master, "x", 1);
    ready = waitForLine(terminal.master, line.master, Clock::now() + std::chrono::seconds(1));
  }
  if (!ready) {
    std::fprintf(stderr, "no key reached the line: is COM1 of %s set to %s?\n", home.c_str(), link.c_str());
    kill(child, SIGTERM);
    return 1;
  }
  drainFor(terminal.master, line.master, std::chrono::milliseconds(200));

  std::vector<double> latencies;
  for (int i = 0; i < keys; ++i) {
    const char key = static_cast<char>('a' + i % 26);
    const auto typed = Clock::now();
    [[maybe_unused]] auto n = write(terminal.master, &key, 1);
    if (!waitForLine(terminal.master, line.master, typed + std::chrono::seconds(2))) {
      std::fprintf(stderr, "key %d never reached the line\n", i);
      continue;
    }
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - typed).count());
    drainFor(terminal.master, line.master, std::chrono::milliseconds(100));  // the key alone, then quiet
  }

  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  unlink(link.c_str());
  if (latencies.empty()) return 1;
  std::printf("key to line: median %.2f ms, 90th percentile %.2f ms, max %.2f ms over %zu keys\n",
              percentile(latencies, 0.5), percentile(latencies, 0.9),
              *std::max_element(latencies.begin(), latencies.end()), latencies.size());
  return 0;
}
