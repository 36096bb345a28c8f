/*
 * Gives the DOS tests real host files and real descriptors to work on. A TempTree makes a uniquely
 * named directory, its helpers work on paths below that root, and its destructor removes the whole
 * tree. A CapturedDescriptor sends a descriptor into an unnamed file until it is destroyed, and
 * text() can be read at any point before that.
 */
#include "tests/dos/temp_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

TempTree::TempTree() {
  std::string pattern = (fs::temp_directory_path() / "korvidane-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so pattern holds the real name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  // Links in the path are resolved, so root_ equals what getcwd or pwd reports inside the tree.
  root_ = fs::canonical(pattern).string();
}

TempTree::~TempTree() {
  // A destructor must not throw, so both calls take an error code and its value is not looked at.
  std::error_code ignored;
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_, ignored);
}

std::string TempTree::file(std::string_view relative, std::string_view content) const {
  const fs::path path = *this / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  return path.string();
}

std::string TempTree::directory(std::string_view relative) const {
  const fs::path path = *this / relative;
  fs::create_directories(path);
  return path.string();
}

std::string TempTree::program(std::string_view relative, std::string_view script) const {
  const std::string path = file(relative, script);
  ::chmod(path.c_str(), 0755);
  return path;
}

std::string TempTree::read(std::string_view relative) const {
  std::ifstream in(*this / relative, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

bool TempTree::exists(std::string_view relative) const { return fs::exists(*this / relative); }

CapturedDescriptor::CapturedDescriptor(int fd) : fd_(fd), saved_(::dup(fd)) {
  // O_TMPFILE makes a file without a name, which is gone once its last descriptor is closed.
  capture_ = ::open(fs::temp_directory_path().c_str(), O_TMPFILE | O_RDWR, 0600);
  ::dup2(capture_, fd_);
}

// The old target is put back before saved_, the only remaining handle to it here, is closed.
CapturedDescriptor::~CapturedDescriptor() {
  ::dup2(saved_, fd_);
  ::close(saved_);
  ::close(capture_);
}

std::string CapturedDescriptor::text() const {
  std::string all;
  char buffer[4096];
  // pread uses its own offset and leaves the file position alone, so writers carry on at the right
  // place after a call in mid-capture.
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(capture_, buffer, sizeof buffer, offset);
    if (n <= 0) break;
    all.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
  return all;
}

}  // namespace testing_support
