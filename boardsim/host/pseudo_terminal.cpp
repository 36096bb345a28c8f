/*
 * Opens the pair, sets up the line through the slave's descriptor and makes the master
 * non-blocking; the slave can be opened only after grantpt() and unlockpt().
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace boardsim {

namespace {

// Takes errno, so it must directly follow the call that failed.
[[noreturn]] void fail(const char* step) { throw std::system_error(errno, std::generic_category(), step); }

}  // namespace

PseudoTerminal::PseudoTerminal() {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) fail("cannot open a pseudo-terminal (posix_openpt)");
  try {
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) fail("cannot unlock the pseudo-terminal");
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) fail("cannot name the pseudo-terminal slave");
    slavePath_ = name;
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) fail("cannot open the pseudo-terminal slave");
    termios raw{};
    if (::tcgetattr(slave_, &raw) != 0) fail("cannot read the slave line settings");
    ::cfmakeraw(&raw);
    ::cfsetispeed(&raw, B9600);
    ::cfsetospeed(&raw, B9600);
    if (::tcsetattr(slave_, TCSANOW, &raw) != 0) fail("cannot set the slave to raw mode");
    // F_SETFL replaces the status flags, so the present ones are read and kept.
    const int flags = ::fcntl(master_, F_GETFL);
    if (flags < 0 || ::fcntl(master_, F_SETFL, flags | O_NONBLOCK) != 0) fail("cannot make the master non-blocking");
  } catch (...) {
    // The destructor does not run when the constructor throws; slave_ is still -1 if it was never
    // opened.
    if (slave_ >= 0) ::close(slave_);
    ::close(master_);
    throw;
  }
}

PseudoTerminal::~PseudoTerminal() {
  ::close(slave_);
  ::close(master_);
}

}  // namespace boardsim
