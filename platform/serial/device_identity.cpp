#include "platform/serial/device_identity.h"

#include "platform/serial/session_probe.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform::serial {

namespace {

// /dev/tty: whatever terminal the opening process runs in.
const dev_t kOwnTerminalAlias = makedev(5, 0);

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The controlling terminal field (tty_nr) of a process's stat file, as a
// device number (0 for none); nothing when the file cannot be read.
std::optional<dev_t> terminalOf(const std::string& statPath) {
  const int fd = ::open(statPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char line[1024];
  const ssize_t got = ::read(fd, line, sizeof line - 1);
  ::close(fd);
  if (got <= 0) return std::nullopt;
  line[got] = '\0';
  // The command name may hold blanks and parentheses: the fields start
  // after the last ')'.
  const char* fields = std::strrchr(line, ')');
  if (!fields) return std::nullopt;
  char state;
  int parent, group, session;
  unsigned long terminal;
  if (std::sscanf(fields + 1, " %c %d %d %d %lu", &state, &parent, &group, &session, &terminal) != 5)
    return std::nullopt;
  // Encoded as the kernel does: minor bits 0-7 and 20-31, major bits 8-19.
  const unsigned major = static_cast<unsigned>((terminal >> 8) & 0xfff);
  const unsigned minor = static_cast<unsigned>((terminal & 0xff) | ((terminal >> 12) & 0xfff00));
  return terminal == 0 ? dev_t{0} : makedev(major, minor);
}

}  // namespace

bool operator==(const NameIdentity& a, const NameIdentity& b) {
  return a.link == b.link && a.fileSystem == b.fileSystem && a.file == b.file &&
         sameTime(a.changed, b.changed);
}

DeviceIdentity identityOf(const struct stat& status, long fileSystemType) {
  DeviceIdentity id;
  id.characterDevice = S_ISCHR(status.st_mode);
  id.device = id.characterDevice ? status.st_rdev : 0;
  id.pseudoTerminal = id.characterDevice && fileSystemType == DEVPTS_SUPER_MAGIC;
  id.fileSystem = status.st_dev;
  id.file = status.st_ino;
  id.made = status.st_ctim;
  id.owner = status.st_uid;
  return id;
}

std::optional<DeviceIdentity> identityOfPath(const std::string& path) {
  struct stat status {};
  struct statfs fileSystem {};
  if (::stat(path.c_str(), &status) != 0 || ::statfs(path.c_str(), &fileSystem) != 0) return std::nullopt;
  return identityOf(status, static_cast<long>(fileSystem.f_type));
}

std::optional<DeviceIdentity> identityOfDescriptor(int fd) {
  struct stat status {};
  struct statfs fileSystem {};
  if (::fstat(fd, &status) != 0 || ::fstatfs(fd, &fileSystem) != 0) return std::nullopt;
  return identityOf(status, static_cast<long>(fileSystem.f_type));
}

bool sameDevice(const DeviceIdentity& a, const DeviceIdentity& b) {
  // Character devices compare by number alone, so two nodes or links to one device match. If only
  // one side is a character device they differ.
  if (a.characterDevice || b.characterDevice)
    return a.characterDevice == b.characterDevice && a.device == b.device;
  return a.fileSystem == b.fileSystem && a.file == b.file;
}

bool sameNode(const DeviceIdentity& a, const DeviceIdentity& b) {
  return sameDevice(a, b) && a.fileSystem == b.fileSystem && a.file == b.file && sameTime(a.made, b.made);
}

std::optional<NameIdentity> nameIdentityOf(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return NameIdentity{S_ISLNK(status.st_mode), status.st_dev, status.st_ino, status.st_ctim};
}

std::optional<dev_t> ownTerminal() {
  const int fd = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;  // no controlling terminal
  unsigned int encoded = 0;
  const bool known = ioctl(fd, TIOCGDEV, &encoded) == 0;
  ::close(fd);
  if (!known) return std::nullopt;
  // The kernel's new_encode_dev, the same layout as tty_nr.
  return makedev((encoded >> 8) & 0xfff, (encoded & 0xff) | ((encoded >> 12) & 0xfff00));
}

bool mayBeATerminal(const DeviceIdentity& device) {
  if (!device.characterDevice) return false;
  if (device.pseudoTerminal) return true;
  char path[64];
  std::snprintf(path, sizeof path, "/sys/dev/char/%u:%u/subsystem", major(device.device),
                minor(device.device));
  char target[256];
  const ssize_t length = ::readlink(path, target, sizeof target - 1);
  if (length <= 0) return true;
  target[length] = '\0';
  const char* name = std::strrchr(target, '/');
  return std::strcmp(name ? name + 1 : target, "tty") == 0;
}

TerminalVerdict TerminalJudge::judge(const DeviceIdentity& device, const std::string& path) {
  if (judged_ && sameNode(judged_->device, device)) return judged_->verdict;
  TerminalVerdict verdict = TerminalVerdict::Unknown;
  if (sources_.askKernel && device.pseudoTerminal && !path.empty()) {
    ++probes_;
    verdict = askKernelAboutTerminal(path);
  }
  if (verdict == TerminalVerdict::Unknown) verdict = scan(device.device);
  if (verdict == TerminalVerdict::Unknown)
    judged_.reset();
  else
    judged_ = Judged{device, verdict};
  return verdict;
}

TerminalVerdict TerminalJudge::scan(dev_t device) {
  ++scans_;
  std::unique_ptr<DIR, int (*)(DIR*)> proc(opendir(sources_.procRoot.c_str()), closedir);
  if (!proc) return TerminalVerdict::Unknown;
  bool readAny = false;  // a table we may not read shows no process at all, not even ours
  while (const dirent* entry = readdir(proc.get())) {
    if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
    const std::optional<dev_t> terminal = terminalOf(sources_.procRoot + "/" + entry->d_name + "/stat");
    if (!terminal) continue;
    readAny = true;
    if (*terminal == device) return TerminalVerdict::Controlling;
  }
  return readAny ? TerminalVerdict::Free : TerminalVerdict::Unknown;
}

Refusal refusal(const OpenCheck& check) {
  const DeviceIdentity& now = check.now;
  if (now.characterDevice &&
      (now.device == kOwnTerminalAlias || (check.ownTerminal && now.device == *check.ownTerminal)))
    return {"it is korvidan's own terminal", "OWN TERMINAL"};
  if (check.terminal == TerminalVerdict::Controlling)
    return {"it is the controlling terminal of another session", "SOMEONE'S TERMINAL"};
  if (check.terminal == TerminalVerdict::Unknown)
    return {"/proc cannot be read: it may be another session's terminal", "/proc UNREADABLE"};
  if (!check.lost) return {};
  const DeviceIdentity& lost = *check.lost;
  if (lost.pseudoTerminal) {
    if (!now.pseudoTerminal) return {"it now names another device than the one lost", "ANOTHER DEVICE"};
    if (now.owner != check.user) return {"it is a terminal of another user", "ANOTHER USER'S"};
    if (!check.nameRemade && now.device == lost.device)
      return {"the lost pty's number now belongs to another program", "PTY NUMBER REUSED"};
    return {};
  }
  if (!sameDevice(lost, now)) return {"it now names another device than the one lost", "ANOTHER DEVICE"};
  return {};
}

}  // namespace platform::serial
