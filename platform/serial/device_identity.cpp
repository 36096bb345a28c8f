/*
 * Reduces a stat result to the fields that tell one device from another, and judges from them
 * whether a path may be opened. The caller fills an OpenCheck from identityOf and
 * isControllingTerminal, then refusal decides from those values alone, with no system call. The
 * /proc scan works on device numbers, not on paths, so it is given the number identityOf found.
 */
#include "platform/serial/device_identity.h"

#include <dirent.h>
#include <sys/sysmacros.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::serial {

namespace {

// Linux gives the Unix 98 pseudo-terminal slaves the majors 136 to 143.
constexpr unsigned kFirstPtyMajor = 136;
constexpr unsigned kLastPtyMajor = 143;

// The controlling terminal field (tty_nr) of /proc/PID/stat, encoded as
// the kernel does: minor bits 0-7 and 20-31, major bits 8-19.
bool readTerminalOf(const char* pid, unsigned& major, unsigned& minor) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "re"), std::fclose);
  if (!file) return false;
  char line[1024];
  const std::size_t got = std::fread(line, 1, sizeof line - 1, file.get());
  line[got] = '\0';
  // The command name may hold blanks and parentheses: the fields start
  // after the last ')'.
  const char* fields = std::strrchr(line, ')');
  if (!fields) return false;
  char state;
  int parent, group, session;
  unsigned long terminal;
  if (std::sscanf(fields + 1, " %c %d %d %d %lu", &state, &parent, &group, &session, &terminal) != 5)
    return false;
  // For example 0x00108800 gives major 0x88 = 136 and minor 0x100 = 256: the shift by 12 brings
  // bits 20-31 down to just above the low eight.
  major = static_cast<unsigned>((terminal >> 8) & 0xfff);
  minor = static_cast<unsigned>((terminal & 0xff) | ((terminal >> 12) & 0xfff00));
  // Zero means the process has no controlling terminal.
  return terminal != 0;
}

}  // namespace

DeviceIdentity identityOf(const struct stat& status) {
  DeviceIdentity id;
  id.characterDevice = S_ISCHR(status.st_mode);
  id.device = id.characterDevice ? status.st_rdev : 0;
  id.pseudoTerminal =
      id.characterDevice && major(id.device) >= kFirstPtyMajor && major(id.device) <= kLastPtyMajor;
  id.fileSystem = status.st_dev;
  id.file = status.st_ino;
  id.owner = status.st_uid;
  return id;
}

bool sameDevice(const DeviceIdentity& a, const DeviceIdentity& b) {
  // Character devices compare by number alone, so two nodes or links to one device match. If only
  // one side is a character device they differ.
  if (a.characterDevice || b.characterDevice)
    return a.characterDevice == b.characterDevice && a.device == b.device;
  return a.fileSystem == b.fileSystem && a.file == b.file;
}

bool isControllingTerminal(dev_t device) {
  std::unique_ptr<DIR, int (*)(DIR*)> proc(opendir("/proc"), closedir);
  if (!proc) return false;
  while (const dirent* entry = readdir(proc.get())) {
    // Only numeric names are processes. One that exits during the scan fails to open and is passed
    // over.
    if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
    unsigned ttyMajor = 0, ttyMinor = 0;
    if (readTerminalOf(entry->d_name, ttyMajor, ttyMinor) && ttyMajor == major(device) &&
        ttyMinor == minor(device))
      return true;
  }
  return false;
}

std::string refusal(const OpenCheck& check) {
  // This comes before the test for a first open, so it applies to first opens and reopens alike.
  if (check.someonesTerminal) return "it is the controlling terminal of another session";
  if (!check.lost) return {};
  const DeviceIdentity& lost = *check.lost;
  if (lost.pseudoTerminal) {
    if (!check.now.pseudoTerminal) return "it now names another device than the one lost";
    if (check.now.owner != check.user) return "it is a terminal of another user";
    return {};
  }
  if (!sameDevice(lost, check.now)) return "it now names another device than the one lost";
  return {};
}

}  // namespace platform::serial
