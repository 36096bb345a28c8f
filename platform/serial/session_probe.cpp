#include "platform/serial/session_probe.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform::serial {

namespace {

// The child's answers, as exit statuses.
constexpr int kFree = 0;
constexpr int kControlling = 1;
constexpr int kCannotTell = 2;

// Runs in a child that shares the caller's memory while the caller waits
// (as posix_spawn's child does): plain system calls only, no allocation,
// nothing of the caller's written but errno.
int probe(void* argument) {
  const char* path = static_cast<const char*>(argument);
  // Giving the terminal up signals the foreground group, which is ours.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, nullptr);
  sigaction(SIGCONT, &ignore, nullptr);
  if (setsid() < 0) _exit(kCannotTell);
  // Without O_NOCTTY: the leader takes the terminal if no session has it.
  const int fd = ::open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) _exit(kCannotTell);
  pid_t session = 0;
  if (ioctl(fd, TIOCGSID, &session) == 0) {
    if (session != getsid(0) || ioctl(fd, TIOCNOTTY) != 0) _exit(kCannotTell);
    _exit(kFree);
  }
  // Not ours: a terminal that is not the caller's own answers ENOTTY.
  _exit(errno == ENOTTY ? kControlling : kCannotTell);
}

}  // namespace

TerminalVerdict askKernelAboutTerminal(const std::string& path) {
  // Sharing the memory spares copying it: the look costs what the open does.
  alignas(16) static thread_local char stack[16 * 1024];
  const pid_t child = clone(probe, stack + sizeof stack, CLONE_VM | CLONE_VFORK | SIGCHLD,
                            const_cast<char*>(path.c_str()));
  if (child < 0) return TerminalVerdict::Unknown;
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return TerminalVerdict::Unknown;
  if (!WIFEXITED(status)) return TerminalVerdict::Unknown;
  switch (WEXITSTATUS(status)) {
    case kFree:
      return TerminalVerdict::Free;
    case kControlling:
      return TerminalVerdict::Controlling;
    default:
      return TerminalVerdict::Unknown;
  }
}

}  // namespace platform::serial
