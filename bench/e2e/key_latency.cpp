// Key-to-line latency and start-up time of korvidan, side by side with
// picocom in the same run.
//
// This program is both ends at once: it makes a pseudo-terminal for the
// serial line (its slave reachable through a symbolic link, as boardsim's
// is) and another one as the program's terminal, starts the program on the
// latter and then
//   - times the start-up: from the start until the program's first full
//     screen (korvidan: its status summary; picocom: "Terminal ready");
//   - types one key at a time into the terminal, timing each until the byte
//     arrives on the line.
// tmux is not in the way, so the figures are the program's own: terminal
// input, its main loop and its serial writes. picocom runs the same way on
// a line of its own; korvidan's figures are then given as ratios to it.
//
// Run by hand (bench_serial_e2e.sh does):
//   bench_key_latency KORVIDAN HOME LINK [KEYS]
// with HOME made by `korvidane-setup --com1 LINK HOME`. Prints the median,
// the 90th percentile and the largest of KEYS (default 50) latencies and
// the start-up time (median of a few starts) of each program.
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
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kStarts = 5;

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

// A program under test: how it is started on a line, and what its first
// full screen ends with.
struct Program {
  std::string name;
  std::vector<std::string> arguments;  // the line's path is appended when `lineLast`
  bool lineLast;
  std::string directory;
  std::string screenDone;
};

// The program on its terminal, with the line's master end.
struct Run {
  pid_t child = -1;
  int terminal = -1;
  int line = -1;
  std::string link;
  Clock::time_point started;
};

Run start(const Program& program, const std::string& link) {
  Run run;
  run.link = link;
  Pty line = openRawPty(0, 0);
  unlink(link.c_str());
  if (symlink(ttyname(line.slave), link.c_str()) != 0) {
    std::perror("symlink");
    std::exit(1);
  }
  close(line.slave);  // the program opens it by the link; the master keeps it alive
  run.line = line.master;

  Pty terminal = openRawPty(25, 80);
  std::vector<std::string> arguments = program.arguments;
  if (program.lineLast) arguments.push_back(link);
  run.started = Clock::now();
  run.child = fork();
  if (run.child == 0) {
    setsid();
    ioctl(terminal.slave, TIOCSCTTY, 0);
    dup2(terminal.slave, 0);
    dup2(terminal.slave, 1);
    dup2(terminal.slave, 2);
    if (chdir(program.directory.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(terminal.slave);
  run.terminal = terminal.master;
  return run;
}

void stop(Run& run) {
  kill(run.child, SIGTERM);
  waitpid(run.child, nullptr, 0);
  close(run.terminal);
  close(run.line);
  unlink(run.link.c_str());
}

// Reads what the program draws (so its output never blocks) until `text`
// has been drawn; false when the time is up first.
bool waitForScreen(int terminal, const std::string& text, Clock::time_point until) {
  std::string seen;
  char chunk[65536];
  while (Clock::now() < until) {
    pollfd fds{terminal, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (poll(&fds, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) continue;
    const ssize_t n = read(terminal, chunk, sizeof chunk);
    if (n <= 0) return false;
    seen.append(chunk, static_cast<std::size_t>(n));
    if (seen.find(text) != std::string::npos) return true;
    seen.erase(0, seen.size() > text.size() ? seen.size() - text.size() : 0);
  }
  return false;
}

// Reads what the program draws and drops it; returns when `line` has a
// byte or the time is up.
bool waitForLine(int terminal, int line, Clock::time_point until) {
  char chunk[65536];
  while (Clock::now() < until) {
    pollfd fds[2] = {{terminal, POLLIN, 0}, {line, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (poll(fds, 2, static_cast<int>(std::max<long long>(left, 0))) <= 0) continue;
    if (fds[0].revents & POLLIN) [[maybe_unused]]
      auto n = read(terminal, chunk, sizeof chunk);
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

struct Figures {
  std::vector<double> starts;     // ms to the first full screen
  std::vector<double> latencies;  // ms from key to line
};

// Starts each program kStarts times, taking turns, so both see the same
// load of the machine.
bool startUps(const std::vector<const Program*>& programs, const std::string& link,
              std::vector<Figures>& figures) {
  for (int i = 0; i < kStarts; ++i) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const Program& program = *programs[p];
      Run run = start(program, link);
      const bool drawn =
          waitForScreen(run.terminal, program.screenDone, run.started + std::chrono::seconds(5));
      if (drawn) figures[p].starts.push_back(Milliseconds(Clock::now() - run.started).count());
      stop(run);
      if (!drawn) {
        std::fprintf(stderr, "%s drew no \"%s\" within 5 s\n", program.name.c_str(),
                     program.screenDone.c_str());
        return false;
      }
    }
  }
  return true;
}

// Sees that a key of the program reaches its line.
bool lineOpen(const Program& program, Run& run) {
  drainFor(run.terminal, run.line, std::chrono::milliseconds(1500));
  for (int attempt = 0; attempt < 10; ++attempt) {
    [[maybe_unused]] auto n = write(run.terminal, "x", 1);
    if (waitForLine(run.terminal, run.line, Clock::now() + std::chrono::seconds(1))) {
      drainFor(run.terminal, run.line, std::chrono::milliseconds(200));
      return true;
    }
  }
  std::fprintf(stderr, "no key of %s reached the line %s\n", program.name.c_str(), run.link.c_str());
  return false;
}

// All programs run at once, each on its own line; the keys go to them in
// turn, so every pair of figures is taken under the same load.
bool keyLatencies(const std::vector<const Program*>& programs, const std::string& link, int keys,
                  std::vector<Figures>& figures) {
  std::vector<Run> runs;
  bool ready = true;
  for (std::size_t p = 0; p < programs.size() && ready; ++p) {
    // A program told its line on the command line gets a line of its own;
    // korvidan's is the one its home's KORVIDAN.MAP names.
    const Program& program = *programs[p];
    runs.push_back(start(program, program.lineLast ? link + "." + program.name : link));
    ready = lineOpen(program, runs.back());
  }
  for (int i = 0; i < keys && ready; ++i) {
    const char key = static_cast<char>('a' + i % 26);
    for (std::size_t p = 0; p < runs.size(); ++p) {
      const auto typed = Clock::now();
      [[maybe_unused]] auto n = write(runs[p].terminal, &key, 1);
      if (waitForLine(runs[p].terminal, runs[p].line, typed + std::chrono::seconds(2)))
        figures[p].latencies.push_back(Milliseconds(Clock::now() - typed).count());
      else
        std::fprintf(stderr, "key %d of %s never reached the line\n", i, programs[p]->name.c_str());
      drainFor(runs[p].terminal, runs[p].line, std::chrono::milliseconds(50));  // the key alone, then quiet
    }
  }
  for (Run& run : runs) stop(run);
  return ready &&
         std::all_of(figures.begin(), figures.end(), [](const Figures& f) { return !f.latencies.empty(); });
}

void report(const std::string& name, const Figures& figures) {
  std::printf("%-9s key to line: median %.3f ms, 90th percentile %.3f ms, max %.3f ms over %zu keys\n",
              name.c_str(), percentile(figures.latencies, 0.5), percentile(figures.latencies, 0.9),
              *std::max_element(figures.latencies.begin(), figures.latencies.end()),
              figures.latencies.size());
  std::printf("%-9s start-up to first full screen: median %.1f ms of %zu starts\n", name.c_str(),
              percentile(figures.starts, 0.5), figures.starts.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s KORVIDAN HOME LINK [KEYS]\n", argv[0]);
    return 2;
  }
  const std::string home = argv[2], link = argv[3];
  const int keys = argc > 4 ? std::atoi(argv[4]) : 50;
  signal(SIGPIPE, SIG_IGN);

  // korvidan's first full screen ends with its status summary.
  // Started in HOME: a relative path to korvidan would no longer lead to it.
  char* program = realpath(argv[1], nullptr);
  if (!program) {
    std::perror(argv[1]);
    return 1;
  }
  const Program korvidan{"korvidan", {program, "/RS"}, false, home, "HS="};
  std::free(program);
  const Program picocom{"picocom", {"picocom", "-b", "9600"}, true, home, "Terminal ready"};
  const std::vector<const Program*> both = {&korvidan, &picocom};
  std::vector<Figures> figures(both.size());
  if (!startUps(both, link, figures) || !keyLatencies(both, link, keys, figures)) {
    std::printf("korvidan and picocom could not both be measured (apt-get install picocom)\n");
    return 1;
  }
  const Figures &ours = figures[0], &theirs = figures[1];
  report(korvidan.name, ours);
  report(picocom.name, theirs);
  std::printf("korvidan / picocom: key latency %.2fx, start-up %.2fx\n",
              percentile(ours.latencies, 0.5) / percentile(theirs.latencies, 0.5),
              percentile(ours.starts, 0.5) / percentile(theirs.starts, 0.5));
  return 0;
}
