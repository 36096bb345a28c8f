// The DOS drives: host directories behind drive letters, the default drive
// and a current directory per drive. One object, owned by the environment
// (or the launcher) and handed by reference to the file operations and the
// command processor, so a change of drive or directory made by one command
// stays in force for the next and for the caller.
//
// Resolution turns a DOS path into a host path component by component,
// without regard to case (an exact match wins); a last component that does
// not exist keeps the case it was given, so new files are created with it.
// Current directories are kept with the names as they stand on the host.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos_error.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/host_file_calls.h"
#include "platform/dos/host_names.h"

namespace platform::dos {

struct ResolvedPath {
  std::string host;  // the host path
  std::string dos;   // the full DOS path, "C:\work\prog.asm" ("C:\" for a root)
  HostKind kind = HostKind::Missing;
  bool isRoot = false;
  char drive = 'C';
  std::vector<std::string> components;  // host names below the drive's root
};

class Drives {
 public:
  // `startDirectory` (absolute) becomes the current directory of the drive
  // that holds it, and that drive the default drive. When no mapped drive
  // holds it, C: is the start directory whatever the map said.
  Drives(DriveMap map, const std::string& startDirectory);
  // A map already read (loadDriveMap), applied; the lines it did not
  // understand are kept for badMapLines.
  static Drives fromReading(DriveMapReading reading, const std::string& startDirectory);
  // The map of `startDirectory` read and applied; its complaints go to
  // `problems`, one per line not understood.
  static Drives atStartDirectory(const std::string& startDirectory, std::vector<std::string>& problems);

  const DriveMap& map() const { return map_; }
  // The lines of KORVIDAN.MAP not understood (driveMapProblemMessage tells
  // the user of all of them at once).
  const std::vector<int>& badMapLines() const { return badMapLines_; }
  bool isMapped(char drive) const { return !map_.drive(drive).empty(); }
  // True when a host path, its links resolved, lies in a mapped drive.
  bool holds(const std::string& realPath) const;

  char defaultDrive() const { return defaultDrive_; }
  // "X:": the drive must be mapped (else PathNotFound) and its host
  // directory present (else DiskNotReady).
  Status changeDrive(char drive);
  // CHDIR: changes the current directory of the drive the path names (the
  // default drive when it names none), not the default drive.
  Status changeDirectory(std::string_view dosPath);

  // "\" or "\work\src" of a drive; "C:\work\src" with the drive.
  std::string currentDirectory(char drive) const;
  std::string currentPath(char drive) const;
  // The host directory of the default drive's current directory.
  std::string hostCurrentDirectory() const;

  // PathNotFound for an unmapped drive or a missing directory on the way,
  // DiskNotReady when the drive's host directory is absent, BadFileName for
  // a component holding wildcards or control characters.
  Result<ResolvedPath> resolve(std::string_view dosPath) const;

  // The host calls that file replacements on these drives make (a test
  // puts a fault-injecting set in; it must outlive the drives' use).
  HostFileCalls& fileCalls() const { return *fileCalls_; }
  void useFileCalls(HostFileCalls& calls) { fileCalls_ = &calls; }

 private:
  static int index(char drive);
  Status checkDrive(char drive) const;

  DriveMap map_;
  char defaultDrive_ = 'C';
  std::array<std::vector<std::string>, 26> current_;
  HostFileCalls* fileCalls_ = &systemFileCalls();
  std::vector<int> badMapLines_;
};

}  // namespace platform::dos
