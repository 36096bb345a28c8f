// Telling a serial device apart from whatever later bears its name.
//
// When a port's device vanishes its path may come to name something else:
// a pseudo-terminal number given to someone's shell, a stale link, another
// adapter. Before any open the port looks at what the path names now and
// refuses (with the reason for the status line):
//   - a terminal that is some session's controlling terminal: taking it
//     would read that session's keys and change its line modes;
//   - on a reopen, a device that is not the one lost: the same device
//     number for a real device (a replugged adapter comes back with it),
//     the same file for anything else; for a pseudo-terminal the number
//     says nothing (a closed one never comes back, a new one may get its
//     number), so a reopen takes a pseudo-terminal only when it belongs to
//     this user and is nobody's controlling terminal.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace platform::serial {

struct DeviceIdentity {
  bool characterDevice = false;
  bool pseudoTerminal = false;
  dev_t device = 0;      // the device number of a character device (st_rdev)
  dev_t fileSystem = 0;  // st_dev and st_ino: the file itself
  ino_t file = 0;
  uid_t owner = 0;
};

DeviceIdentity identityOf(const struct stat& status);

// True when the two name the same device or file.
bool sameDevice(const DeviceIdentity& a, const DeviceIdentity& b);

// True when some process has the terminal `device` as its controlling
// terminal (read from /proc).
bool isControllingTerminal(dev_t device);

struct OpenCheck {
  DeviceIdentity now;
  bool someonesTerminal = false;         // isControllingTerminal(now.device)
  const DeviceIdentity* lost = nullptr;  // on a reopen: the device that was lost
  uid_t user = 0;                        // who we are
};

// Why the device must not be opened; empty when it may.
std::string refusal(const OpenCheck& check);

}  // namespace platform::serial
