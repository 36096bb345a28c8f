// Telling a serial device apart from whatever later bears its name.
//
// When a port's device vanishes its path may come to name something else:
// a pseudo-terminal number given to another program, a stale link, another
// adapter. Before any open the port looks at what the path names now and
// refuses (with the reason for the status line):
//   - korvidan's own terminal (/dev/tty, or a path to the terminal it runs
//     in): the port would read the keys meant for korvidan itself;
//   - a terminal that is some session's controlling terminal: taking it
//     would read that session's keys and change its line modes (the
//     kernel is asked about a pseudo-terminal; anything else, or a
//     pseudo-terminal the kernel could not tell about, is looked up in the
//     process table, and when that cannot be read at all the device is
//     refused too);
//   - on a reopen, a device that is not the one lost: the same device
//     number for a real device (a replugged adapter comes back with it),
//     the same file for anything else. A pseudo-terminal never comes back
//     once closed and the system gives its number to the next one made, so
//     a reopen takes a pseudo-terminal of this user only through a name
//     made anew since the loss (a restarted board re-makes its link) or
//     with another number; a map entry naming /dev/pts/N itself is never
//     reconnected by itself.
// A pseudo-terminal is known by its file system (devpts), not by device
// numbers, which differ between systems.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <optional>
#include <string>

#include "platform/serial/serial_transport.h"

namespace platform::serial {

struct DeviceIdentity {
  bool characterDevice = false;
  bool pseudoTerminal = false;  // a devpts node
  dev_t device = 0;             // the device number of a character device (st_rdev)
  dev_t fileSystem = 0;         // st_dev and st_ino: the file itself
  ino_t file = 0;
  timespec made{};  // st_ctim: a pty made anew under a reused number differs here
  uid_t owner = 0;
};

// `fileSystemType` is statfs's f_type of the same file.
DeviceIdentity identityOf(const struct stat& status, long fileSystemType);
// What `path` names now (following links); nothing when it names nothing,
// with errno set.
std::optional<DeviceIdentity> identityOfPath(const std::string& path);
std::optional<DeviceIdentity> identityOfDescriptor(int fd);

// True when the two name the same device or file.
bool sameDevice(const DeviceIdentity& a, const DeviceIdentity& b);
// True when they are also the same node: a device number reused by a newer
// device differs here.
bool sameNode(const DeviceIdentity& a, const DeviceIdentity& b);

// The name itself, not what it leads to: a link re-made by a restarted
// board is another file, or the same file number with a newer change time.
struct NameIdentity {
  bool link = false;
  dev_t fileSystem = 0;
  ino_t file = 0;
  timespec changed{};
  friend bool operator==(const NameIdentity& a, const NameIdentity& b);
};
std::optional<NameIdentity> nameIdentityOf(const std::string& path);

// The terminal this process runs in (its controlling terminal), if any.
std::optional<dev_t> ownTerminal();

// Whether a device may be some session's controlling terminal at all: a
// pseudo-terminal or a device of the tty class. A device whose class cannot
// be read counts as one.
bool mayBeATerminal(const DeviceIdentity& device);

enum class TerminalVerdict { Free, Controlling, Unknown };

// Where a terminal's controlling session is looked up.
struct TerminalSources {
  std::string procRoot = "/proc";  // the process table (tests write their own)
  bool askKernel = true;           // a pseudo-terminal: ask the kernel first
};

// Judges terminals: a pseudo-terminal by asking the kernel (one child),
// anything else, or a pseudo-terminal the kernel could not tell about, by
// the controlling-terminal field of every process in the process table.
// Reading the table costs a file per process, so a judgement lasts until
// forget() (the device was closed or lost) or until the path names another
// node; a table that cannot be read gives Unknown, which is not kept.
class TerminalJudge {
 public:
  explicit TerminalJudge(TerminalSources sources = {}) : sources_(std::move(sources)) {}

  // `path` names the device for the kernel; without one only the table
  // can tell.
  TerminalVerdict judge(const DeviceIdentity& device, const std::string& path = {});
  void forget() { judged_.reset(); }
  // How many times the process table was read and the kernel was asked
  // (for tests and benches).
  unsigned scans() const { return scans_; }
  unsigned probes() const { return probes_; }

 private:
  TerminalVerdict scan(dev_t device);

  TerminalSources sources_;
  struct Judged {
    DeviceIdentity device;
    TerminalVerdict verdict;
  };
  std::optional<Judged> judged_;
  unsigned scans_ = 0;
  unsigned probes_ = 0;
};

struct OpenCheck {
  DeviceIdentity now;
  TerminalVerdict terminal = TerminalVerdict::Free;
  std::optional<dev_t> ownTerminal;      // the terminal korvidan runs in
  const DeviceIdentity* lost = nullptr;  // on a reopen: the device that was lost
  bool nameRemade = false;               // on a reopen: the path is not the name that led to it
  uid_t user = 0;                        // who we are
};

Refusal refusal(const OpenCheck& check);

}  // namespace platform::serial
