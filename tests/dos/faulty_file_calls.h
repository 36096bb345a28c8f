// A fault-injecting set of host file calls for tests: every call is
// counted, and the call numbered `at` fails with `err` (a full disk, an I/O
// error) or ends the process on the spot, as a kill would. Writes are cut
// into small pieces, so a save has many points at which it can stop.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos/host_file_calls.h"

namespace testing_support {

class FaultyFileCalls : public platform::dos::HostFileCalls {
 public:
  enum class Fault { None, Fail, Kill };
  static constexpr int kKilledStatus = 42;
  static constexpr std::size_t kPiece = 97;

  FaultyFileCalls(int at, Fault fault, int err = ENOSPC) : at_(at), fault_(fault), err_(err) {}

  int createUnique(std::string& pathTemplate) override {
    return hit() ? fail() : HostFileCalls::createUnique(pathTemplate);
  }
  long write(int fd, const char* bytes, std::size_t count) override {
    if (hit()) return fail();
    return HostFileCalls::write(fd, bytes, std::min(count, kPiece));
  }
  int sync(int fd) override { return hit() ? fail() : HostFileCalls::sync(fd); }
  int close(int fd) override {
    if (hit()) {
      HostFileCalls::close(fd);  // a failed close still releases the descriptor
      return fail();
    }
    return HostFileCalls::close(fd);
  }
  int rename(const std::string& from, const std::string& to) override {
    return hit() ? fail() : HostFileCalls::rename(from, to);
  }
  int unlink(const std::string& path) override { return hit() ? fail() : HostFileCalls::unlink(path); }

  int calls() const { return calls_; }
  // True once the numbered call has come.
  bool reached() const { return calls_ >= at_; }

 private:
  bool hit() { return ++calls_ == at_ && fault_ != Fault::None; }
  int fail() {
    if (fault_ == Fault::Kill) ::_exit(kKilledStatus);
    errno = err_;
    return -1;
  }

  int at_;
  Fault fault_;
  int err_;
  int calls_ = 0;
};

// Runs `save(calls)` in a child process killed at call 1, then at call 2,
// and so on until a run gets through; `check()` looks at the disk after
// each run (in this process). The number of runs.
template <class Save, class Check>
int killAtEveryCall(Save save, Check check) {
  for (int at = 1;; ++at) {
    const pid_t child = ::fork();
    if (child == 0) {
      FaultyFileCalls calls(at, FaultyFileCalls::Fault::Kill);
      // The run is judged by check() on the disk, not by what save answers.
      (void)save(calls);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    check();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != FaultyFileCalls::kKilledStatus) return at;
  }
}

// Runs `save(calls)` with call 1 failing with `err`, then call 2, and so
// on until a run gets through; `check(status)` is given each run's answer.
template <class Save, class Check>
int failAtEveryCall(int err, Save save, Check check) {
  for (int at = 1;; ++at) {
    FaultyFileCalls calls(at, FaultyFileCalls::Fault::Fail, err);
    const auto status = save(calls);
    check(status, calls.reached());
    if (!calls.reached()) return at;
  }
}

}  // namespace testing_support
