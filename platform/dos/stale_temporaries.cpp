#include "stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <optional>
#include <string_view>

namespace platform::dos {

namespace {

constexpr std::size_t kLongestKeptName = 200;  // room for the marks of the temporary's name
constexpr std::size_t kUniqueMarks = 6;        // the Xs the system fills in
// A save writes and flushes a settings file within seconds; a temporary
// untouched this long with its process gone is no save's any more.
constexpr std::time_t kUnwrittenAfterExit = 30;
// Whatever the process (its number may have been reused), none is older.
constexpr std::time_t kOlderThanAnySave = 10 * 60;

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool uniqueMarks(std::string_view text) {
  return text.size() == kUniqueMarks && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c));
         });
}

struct Marks {
  bool ours = false;
  std::optional<pid_t> process;  // none in the form without it that earlier versions made
};

// What follows the prefix: "PID.XXXXXX", or "XXXXXX" alone.
Marks readMarks(std::string_view rest) {
  if (uniqueMarks(rest)) return {true, std::nullopt};
  const std::size_t dot = rest.find('.');
  if (dot == std::string_view::npos || !allDigits(rest.substr(0, dot)) ||
      !uniqueMarks(rest.substr(dot + 1)) || dot > 9) {
    return {};
  }
  return {true, static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))))};
}

bool processGone(pid_t process) { return process != ::getpid() && ::kill(process, 0) != 0 && errno == ESRCH; }

bool stale(const Marks& marks, std::time_t age) {
  if (age >= kOlderThanAnySave) return true;
  return marks.process && processGone(*marks.process) && age >= kUnwrittenAfterExit;
}

}  // namespace

std::string temporaryPrefix(const std::string& name) { return "." + name.substr(0, kLongestKeptName) + "."; }

void removeStaleTemporaries(const std::string& directory, const std::string& name) {
  const std::string prefix = temporaryPrefix(name);
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;  // the save itself will say what is wrong
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (!candidate.starts_with(prefix)) continue;
    const Marks marks = readMarks(candidate.substr(prefix.size()));
    struct stat st {};
    if (!marks.ours || ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (stale(marks, now - st.st_mtime)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace platform::dos
