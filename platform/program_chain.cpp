/*
 * Finds programs beside the running executable, hands the process over to one of them, and holds
 * the screen until a key is pressed. siblingProgram() builds the path that replaceProcess() can
 * execute, and showPauseLine() relies on waitForKeyPress() for its wait.
 */
#include "platform/program_chain.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

std::string ownExecutableDirectory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without a readable link the current directory stands in; if that fails too, the result is
  // empty.
  if (error) return std::filesystem::current_path(error).string();
  return self.parent_path().string();
}

std::string siblingProgram(const std::string& name) { return ownExecutableDirectory() + "/" + name; }

std::string replaceProcess(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words;
  words.push_back(std::filesystem::path(program).filename().string());
  words.insert(words.end(), arguments.begin(), arguments.end());
  // These pointers refer to the buffers inside `words`, which must not change or go away before
  // execv(). The list has to end with a null pointer.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  return std::strerror(errno);
}

bool hostFileExists(const std::string& path) {
  // The error_code overload does not throw: a path that cannot be examined counts as missing, as
  // does a directory.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool standardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }

void showPauseLine(int row, std::string_view text) {
  const std::string line = standardOutputIsTerminal() ? "\x1b[" + std::to_string(row) + ";1H\x1b[30;46m" +
                                                            std::string(text) + "\x1b[0m"
                                                      : std::string(text);
  std::fwrite(line.data(), 1, line.size(), stdout);
  // The text has no line end, so without this flush it could stay in the buffer during the wait.
  std::fflush(stdout);
  waitForKeyPress();
  if (!standardOutputIsTerminal()) std::fputc('\n', stdout);
}

void waitForKeyPress() {
  termios saved{};
  const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // One byte is enough to end the read, and no timeout applies.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  }
  char key = 0;
  // Only a read interrupted by a signal is retried; end of input returns 0 and ends the loop.
  while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  if (terminal) {
    // An extended key sends several bytes; the rest of them go too.
    ::tcflush(STDIN_FILENO, TCIFLUSH);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  }
}

}  // namespace platform
