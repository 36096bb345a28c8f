/*
 * Gives each test a temporary directory and runs the converter there as a child process. Its three
 * standard streams are files in the root, while the program itself works in the subdirectory work,
 * so tests can inspect what it created there.
 */
#include "run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace srecconv::test {

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

ScratchDir::ScratchDir() {
  // mkdtemp overwrites the six X characters in place, so it needs a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "srecconv-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  work_ = root_ / "work";
  std::filesystem::create_directory(work_);
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

ProgramResult ScratchDir::run(const std::vector<std::string>& args, const std::string& stdinText) const {
  const auto inPath = root_ / "stdin";
  const auto outPath = root_ / "stdout";
  const auto errPath = root_ / "stderr";
  writeFile(inPath, stdinText);

  // The pointers refer to strings in args, and execv needs the closing null. SRECCONV_PATH is
  // resolved after chdir, so it must not depend on the caller's directory.
  std::vector<const char*> argv{SRECCONV_PATH};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    const auto redirect = [](const std::filesystem::path& path, int flags, int target) {
      const int fd = ::open(path.c_str(), flags, 0644);
      // _exit skips the exit handlers and stream buffers copied from the test process.
      if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(127);
      ::close(fd);
    };
    redirect(inPath, O_RDONLY, STDIN_FILENO);
    redirect(outPath, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
    redirect(errPath, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
    if (::chdir(work_.c_str()) != 0) ::_exit(127);
    ::execv(argv[0], const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ProgramResult result;
  // A child ended by a signal gives -1, which no real exit status equals.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

}  // namespace srecconv::test
