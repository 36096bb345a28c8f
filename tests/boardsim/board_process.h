#pragma once
// Runs the built boardsim as a child process and talks to it through its
// pseudo-terminal, as the environment would through a serial device.
// Every wait has a generous time-out so a broken board fails the test
// instead of hanging it; nothing is timed.
#include <sys/types.h>

#include <string>
#include <vector>

namespace boardsim::test {

class BoardProcess {
 public:
  // Its standard error goes to errorPath when one is given.
  explicit BoardProcess(const std::vector<std::string>& options, const std::string& errorPath = {});
  ~BoardProcess();
  BoardProcess(const BoardProcess&) = delete;
  BoardProcess& operator=(const BoardProcess&) = delete;

  const std::string& devicePath() const { return devicePath_; }
  // From /proc: the resident memory in KB, and the state letter (S: asleep).
  std::size_t residentKilobytes() const;
  char state() const;

  // Opens the device (raw), or closes it as a peer that goes away.
  void connect();
  void disconnect();

  void send(const std::string& bytes);
  // Everything received until the text ends with `ending`; what came so far
  // when nothing more arrives within the time-out.
  std::string receiveUntil(const std::string& ending);
  // At least `count` bytes, or what came within the time-out.
  std::string receiveAtLeast(std::size_t count);
  std::string exchange(const std::string& line, const std::string& prompt = ">") {
    send(line);
    return receiveUntil(prompt);
  }

  // Sends SIGTERM and returns the exit status (-1 when killed by a signal).
  int stop();

 private:
  template <typename Done>
  std::string receiveWhileNot(Done done);

  pid_t pid_ = -1;
  int device_ = -1;
  std::string devicePath_;
};

std::string readFile(const std::string& path);

// boardsim run to its end, in `dir`, with nothing on its line.
struct Finished {
  int status;
  std::string out;
  std::string err;
};
Finished runToEnd(const std::vector<std::string>& options, const std::string& dir);

}  // namespace boardsim::test
