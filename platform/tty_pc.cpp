#include "platform/tty_pc.h"

#include <unistd.h>

#include <stdexcept>

#include "curses_tty.h"
#include "host_loop.h"
#include "tty_guard.h"

namespace platform {

std::unique_ptr<Pc> makeTtyPc(const TtyOptions& options) {
  if (!isatty(options.inputFd) || !isatty(options.outputFd)) {
    throw std::runtime_error(
        "The screen needs a terminal: run it with standard input and output on a terminal, not a pipe or a "
        "file.");
  }
  const HostOptions host{options.rows, !options.ignoreMouse, options.outputFd};
  return std::make_unique<HostLoop>(host, [&options] {
    CursesOptions curses;
    curses.inputFd = options.inputFd;
    curses.outputFd = options.outputFd;
    curses.terminalType = options.terminalType;
    curses.mouse = !options.ignoreMouse;
    curses.monochrome = options.monochrome;
    auto terminal = std::make_unique<CursesTty>(curses);
    TtyBackend backend;
    backend.inputs = {terminal.get()};
    backend.display = std::move(terminal);
    return backend;
  });
}

void emergencyRestoreTty() { tty_guard::restoreNow(); }

}  // namespace platform
