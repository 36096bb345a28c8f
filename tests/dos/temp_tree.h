// A temporary directory tree for tests (mkdtemp), removed afterwards, with
// helpers to make files, directories and small programs in it.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& path() const { return root_; }
  std::string operator/(std::string_view relative) const { return root_ + "/" + std::string(relative); }

  // Parents are made as needed; each returns the host path.
  std::string file(std::string_view relative, std::string_view content = "") const;
  std::string directory(std::string_view relative) const;
  std::string program(std::string_view relative, std::string_view script) const;  // mode 0755
  std::string read(std::string_view relative) const;
  bool exists(std::string_view relative) const;

 private:
  std::string root_;
};

// Captures what is written to a descriptor (1 or 2) while it lives.
class CapturedDescriptor {
 public:
  explicit CapturedDescriptor(int fd);
  ~CapturedDescriptor();
  CapturedDescriptor(const CapturedDescriptor&) = delete;
  CapturedDescriptor& operator=(const CapturedDescriptor&) = delete;
  // Everything written so far.
  std::string text() const;

 private:
  int fd_;
  int saved_;
  int capture_;
};

}  // namespace testing_support
