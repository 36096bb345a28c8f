/*
 * Translates errno values into DOS errors, with several host causes sharing one code. The value
 * must be taken straight after the failing call, since later calls may change it.
 */
#include "platform/dos/dos_error.h"

#include <cerrno>

namespace platform::dos {

// ENOENT does not tell a missing file from a missing directory on the way; it becomes FileNotFound
// here, and Drives::resolve reports PathNotFound itself. Values not listed, such as EPIPE, come
// out as InternalError.
DosError errorFromErrno(int err) {
  switch (err) {
    case 0: return DosError::None;
    case ENOENT: return DosError::FileNotFound;
    case ENOTDIR: return DosError::PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::DiskFull;
    case EIO: return DosError::DeviceIo;
    case ENAMETOOLONG:
    case EILSEQ: return DosError::BadFileName;
    case EMFILE:
    case ENFILE: return DosError::TooManyFiles;
    case ENXIO:
    case ENODEV: return DosError::DeviceUnavailable;
    case ENOMEDIUM:
    case EAGAIN:
    case ETIMEDOUT:
    case ESTALE: return DosError::DiskNotReady;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return DosError::PermissionDenied;
    case EEXIST: return DosError::FileExists;
    case EXDEV: return DosError::RenameAcrossDisks;
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case ELOOP: return DosError::PathFileAccess;
    case EBADF: return DosError::BadFileNumber;
    case ENOMEM: return DosError::OutOfMemory;
    case EINVAL: return DosError::IllegalFunction;
    default: return DosError::InternalError;
  }
}

}  // namespace platform::dos
