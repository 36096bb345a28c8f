#pragma once
// Runs the built srecconv in a scratch directory of its own, standard input
// from a given text, and collects its exit status and both output streams.
#include <filesystem>
#include <string>
#include <vector>

namespace srecconv::test {

struct ProgramResult {
  int exitStatus = -1;
  std::string out;
  std::string err;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // The directory the program runs in.
  const std::filesystem::path& work() const { return work_; }

  ProgramResult run(const std::vector<std::string>& args, const std::string& stdinText = "") const;

 private:
  std::filesystem::path root_;
  std::filesystem::path work_;
};

}  // namespace srecconv::test
