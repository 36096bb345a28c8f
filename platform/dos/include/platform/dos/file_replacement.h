// Replacing a file whole, so that a kill or a full disk in the middle of a
// save never leaves it empty or cut short.
//
// The new content goes into a temporary file in the same directory (a
// hidden name, ".NAME.xxxxxx", which no DOS listing shows); once all of it
// is written and flushed to the disk, the temporary takes the file's name
// in one rename. Until then the old file stays as it was; a failure removes
// the temporary and answers the DOS error (DiskFull for ENOSPC), so the
// caller can tell the user. After a kill the worst left behind is a stray
// temporary beside an intact file.
//
// The new file keeps the permissions of the one it replaces (a new one gets
// those the umask allows). A symbolic link is followed: the file it names
// is replaced and the link stays. A target that exists but is no regular
// file (a device, a pipe) is refused with PathFileAccess.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/dos_error.h"
#include "platform/dos/drives.h"
#include "platform/dos/host_file_calls.h"

namespace platform::dos {

class FileReplacement {
 public:
  static Result<FileReplacement> begin(const std::string& hostPath, HostFileCalls& calls = systemFileCalls());
  static Result<FileReplacement> begin(const Drives& drives, std::string_view dosPath);

  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&&) = delete;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // Not committed: the temporary goes, the old file is untouched.
  ~FileReplacement();

  Status write(std::string_view bytes);
  // Flushes the new content to the disk and puts it in the old one's place.
  Status commit();

 private:
  FileReplacement(HostFileCalls& calls, int fd, std::string temporary, std::string target,
                  std::string directory)
      : calls_(&calls),
        fd_(fd),
        temporary_(std::move(temporary)),
        target_(std::move(target)),
        directory_(std::move(directory)) {}
  void abandon();

  HostFileCalls* calls_;
  int fd_ = -1;
  std::string temporary_;  // empty once renamed or removed
  std::string target_;
  std::string directory_;  // the target's, flushed after the rename
};

// The whole content of a file, replaced as above.
Status replaceHostFile(const std::string& hostPath, std::string_view bytes,
                       HostFileCalls& calls = systemFileCalls());
Status replaceFile(const Drives& drives, std::string_view dosPath, std::string_view bytes);

}  // namespace platform::dos
