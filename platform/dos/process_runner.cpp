/*
 * Starts a program as a child process, waits for it and turns its end into one number. runProgram
 * builds the argument list, ignores the interrupt keys and forks; the child sets up signals,
 * descriptors and directory in becomeProgram and never returns from it. Preparing argv before the
 * fork keeps memory allocation out of the child.
 */
#include "platform/dos/process_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform::dos {

namespace {

// Ignores SIGINT and SIGQUIT for its lifetime, then puts the old actions back.
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInterrupt_);
    sigaction(SIGQUIT, &ignore, &oldQuit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGQUIT, &oldQuit_, nullptr);
  }
  InterruptsIgnored(const InterruptsIgnored&) = delete;
  InterruptsIgnored& operator=(const InterruptsIgnored&) = delete;

 private:
  struct sigaction oldInterrupt_ {};
  struct sigaction oldQuit_ {};
};

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void becomeProgram(const ProgramRun& run, char* const argv[]) {
  // Ignored signals stay ignored across exec, so the ignoring inherited from runProgram has to be
  // undone here.
  signal(SIGINT, SIG_DFL);
  signal(SIGQUIT, SIG_DFL);
  signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  const int fds[3] = {run.input, run.output, run.error};
  // Move the sources above 2 first, so a later dup2 cannot overwrite one.
  int moved[3];
  // With output 2 and error 1, copying 2 onto 1 directly would lose the old 1; both first get
  // copies at 3 or above.
  for (int i = 0; i < 3; ++i) moved[i] = fds[i] == i ? i : fcntl(fds[i], F_DUPFD_CLOEXEC, 3);
  for (int i = 0; i < 3; ++i) {
    if (moved[i] != i && dup2(moved[i], i) < 0) _exit(127);
  }
  if (chdir(run.directory.c_str()) != 0) _exit(127);
  execv(run.program.c_str(), argv);
  _exit(127);
}

}  // namespace

Result<int> runProgram(const ProgramRun& run) {
  std::vector<std::string> words;
  words.push_back(run.argumentZero.empty() ? run.program : run.argumentZero);
  words.insert(words.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  InterruptsIgnored interrupts;
  const pid_t child = fork();
  if (child < 0) return errorFromErrno(errno);
  if (child == 0) becomeProgram(run, argv.data());
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal may interrupt the wait while the child still runs, so wait again.
    if (errno != EINTR) return errorFromErrno(errno);
  }
  // A child ended by SIGINT (2) gives 130.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace platform::dos
