// Files as the DOS calls offered them: create, open, read lines, write,
// append, seek, size, close. A File owns its host descriptor (opened
// close-on-exec, so outside programs never inherit it) and closes it when
// it goes. Lines read end in CR LF or LF, neither kept; a last line without
// an end is a line too. Bytes pass unchanged (code page 437 stays bytes).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/drives.h"

namespace platform::dos {

class File {
 public:
  // Only regular files are opened: a pipe or a device, whose opening or
  // reading could wait forever, is refused without waiting for it, and a
  // write goes through a symbolic link only into a mapped drive
  // (write_target.h).
  enum class Mode {
    Read,       // the file must exist
    Create,     // created, or truncated when it exists
    Append,     // created when missing, writes go to the end
    ReadWrite,  // the file must exist
  };

  static Result<File> open(const Drives& drives, std::string_view dosPath, Mode mode);
  // An unnamed file for reading and writing that vanishes when closed.
  static Result<File> temporary();

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  // False at the end of the file.
  Result<bool> readLine(std::string& line);
  // Up to `count` bytes; 0 at the end.
  Result<std::size_t> read(char* buffer, std::size_t count);
  Status write(std::string_view bytes);
  Status writeLine(std::string_view line);  // followed by CR LF
  Status seek(std::int64_t offset);         // from the start of the file
  Result<std::int64_t> size() const;
  Status close();

  int descriptor() const { return fd_; }

 private:
  explicit File(int fd) : fd_(fd) {}
  friend Result<std::string> readWholeHostFile(const std::string& hostPath);
  Result<bool> fill();

  int fd_ = -1;
  std::string buffer_;  // bytes read ahead
  std::size_t position_ = 0;
};

// The whole content of the file at a DOS path; the first error of the
// opening or the reading, if any, instead.
Result<std::string> readWholeFile(const Drives& drives, std::string_view dosPath);
// The same for a host path, for the files read before there are drives (the drive map).
Result<std::string> readWholeHostFile(const std::string& hostPath);

// Whether the DOS path names the file open on the host descriptor: the same
// device and inode, so a link or another spelling of it is the file itself.
bool namesOpenFile(const Drives& drives, std::string_view dosPath, int descriptor);

// DOS file management on paths. Rename refuses an existing target
// (FileExists) and a target on another drive (RenameAcrossDisks), as DOS
// did; a rename that only changes the case of the name is allowed.
Status renameFile(const Drives& drives, std::string_view from, std::string_view to);
Status deleteFile(const Drives& drives, std::string_view path);
Status makeDirectory(const Drives& drives, std::string_view path);
Status removeDirectory(const Drives& drives, std::string_view path);

}  // namespace platform::dos
