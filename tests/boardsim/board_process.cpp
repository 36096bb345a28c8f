#include "board_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace boardsim::test {

namespace {

// Limits each single wait, not a whole reply.
constexpr int kTimeoutMs = 5000;

// Reads one line from fd, waiting at most the time-out for each byte.
std::string readLineFrom(int fd) {
  std::string line;
  char c = 0;
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, kTimeoutMs) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

BoardProcess::BoardProcess(const std::vector<std::string>& options, const std::string& errorPath) {
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
  std::vector<const char*> argv{BOARDSIM_PATH};
  for (const std::string& option : options) argv.push_back(option.c_str());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    if (!errorPath.empty()) {
      const int err = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) ::dup2(err, STDERR_FILENO);
    }
    ::close(out[0]);
    ::close(out[1]);
    ::execv(argv[0], const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  ::close(out[1]);
  devicePath_ = readLineFrom(out[0]);
  ::close(out[0]);
  if (devicePath_.empty()) {
    ::waitpid(pid_, nullptr, 0);
    throw std::runtime_error("boardsim printed no device path");
  }
}

Finished runToEnd(const std::vector<std::string>& options, const std::string& dir) {
  std::string command = "cd '" + dir + "' && '" BOARDSIM_PATH "'";
  for (const std::string& option : options) command += " '" + option + "'";
  const std::string out = dir + "/.stdout";
  const std::string err = dir + "/.stderr";
  const int status = std::system((command + " >'" + out + "' 2>'" + err + "' </dev/null").c_str());
  Finished finished{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
  std::remove(out.c_str());
  std::remove(err.c_str());
  return finished;
}

std::size_t BoardProcess::residentKilobytes() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6));
  }
  return 0;
}

char BoardProcess::state() const {
  // "pid (name) S ...": the state follows the name's closing parenthesis.
  const std::string stat = readFile("/proc/" + std::to_string(pid_) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
}

BoardProcess::~BoardProcess() {
  disconnect();
  if (pid_ > 0) stop();
}

void BoardProcess::connect() {
  device_ = ::open(devicePath_.c_str(), O_RDWR | O_NOCTTY);
  if (device_ < 0) throw std::runtime_error("cannot open " + devicePath_);
  // Raw mode stops the terminal layer from echoing, translating carriage returns or holding back
  // partial lines.
  termios raw{};
  ::tcgetattr(device_, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(device_, TCSANOW, &raw);
}

void BoardProcess::disconnect() {
  if (device_ >= 0) ::close(device_);
  device_ = -1;
}

void BoardProcess::send(const std::string& bytes) {
  if (::write(device_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("write to the board failed");
  }
}

std::string BoardProcess::receiveUntil(const std::string& ending) {
  return receiveWhileNot([&](const std::string& received) { return received.ends_with(ending); });
}

std::string BoardProcess::receiveAtLeast(std::size_t count) {
  return receiveWhileNot([&](const std::string& received) { return received.size() >= count; });
}

// The condition is tested after each chunk on all the text so far. On a time-out the partial text
// is returned, and the caller's comparison fails on it.
template <typename Done>
std::string BoardProcess::receiveWhileNot(Done done) {
  std::string received;
  pollfd p{device_, POLLIN, 0};
  char buffer[4096];
  while (!done(received) && ::poll(&p, 1, kTimeoutMs) == 1) {
    const ssize_t got = ::read(device_, buffer, sizeof buffer);
    if (got <= 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
  }
  return received;
}

int BoardProcess::stop() {
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Keeps the destructor from signalling a process already reaped.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace boardsim::test
