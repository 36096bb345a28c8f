// Replacing a file whole, so that a kill or a full disk in the middle of a
// save never leaves it empty or cut short.
//
// The new content goes into a temporary file in the same directory (a
// hidden name, ".NAME.PID.xxxxxx", which no DOS listing shows); once all of
// it is written and flushed to the disk, the temporary takes the file's
// name in one rename. Until then the old file stays as it was; a failure
// removes the temporary and answers the DOS error (DiskFull for ENOSPC), so
// the caller can tell the user. A kill can leave a stray temporary beside
// an intact file; the next save of that file removes it once no save can
// still be writing it (stale_temporaries.h).
//
// The new file keeps the owner, group and permissions of the one it
// replaces, or the save is refused (PermissionDenied) where the system
// does not allow them to be kept; a new one gets the permissions the umask
// allows. Through the drives a symbolic link is followed only into a mapped
// drive (write_target.h): the file it names is replaced and the link
// stays. A host path given without drives is replaced only when it is no
// link. A target that is a directory is refused with PathFileAccess, one
// that is no regular file (a device, a pipe) with DeviceUnavailable.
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
