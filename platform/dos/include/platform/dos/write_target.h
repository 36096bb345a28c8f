// Where a write may land, and which stored files may be opened at all.
//
// What the layer writes can come from outside: the board at the end of the
// serial line fills the capture, and the home may be writable by others. A
// symbolic link in the last place of a path is therefore followed only
// when its real location is inside a mapped drive; a dangling link (which
// creating would turn into a new file wherever it points) or a link out of
// the drives is refused with PermissionDenied (70), and nothing is created.
// Links on the way to the last place are the user's own layout and are
// followed as the drives resolve them.
//
// A stored file is only ever a regular file: a pipe or a device in its
// place (whose opening or reading could wait forever) is refused with
// DeviceUnavailable (68), whose message names the file, before it is opened.
#pragma once

#include <string>

#include "platform/dos/dos_error.h"
#include "platform/dos/drives.h"

namespace platform::dos {

// The host path to write for `hostPath`: itself, or the real location of a
// link whose real location the drives hold.
Result<std::string> writeTarget(const Drives& drives, const std::string& hostPath);

// Nothing when `hostPath` is a regular file or absent (links followed);
// PathFileAccess for a directory, DeviceUnavailable for anything else.
Status regularOrMissing(const std::string& hostPath);

}  // namespace platform::dos
