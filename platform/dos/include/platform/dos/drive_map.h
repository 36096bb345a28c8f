// The drive and port map, KORVIDAN.MAP in the home directory.
//
// Each line binds a DOS drive letter to a host directory ("D: = /home/me/boards")
// or a serial port to a device ("COM1 = /dev/ttyUSB0"); a ";" at the start
// of a line or after a blank begins a comment. Relative directories are
// taken from the home directory and "~" stands for $HOME. Without a map, or
// without a "C:" line, C: is the directory the environment started in; the
// COM ports default to /dev/ttyS0 .. /dev/ttyS3. docs/drive-map.md has the
// format for users.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

struct DriveMap {
  static constexpr int kComPorts = 4;
  static constexpr const char* kFileName = "KORVIDAN.MAP";

  std::array<std::string, 26> drives;  // host directory per letter A..Z, empty when unmapped
  std::array<std::string, kComPorts> comPorts{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};

  // The host directory of a drive letter (either case), empty when unmapped.
  const std::string& drive(char letter) const;
  // The device path of COM1..COM4, empty for any other number.
  std::string comDevice(int port) const;
};

struct DriveMapReading {
  DriveMap map;
  std::vector<std::string> problems;  // one message per line that was not understood
  std::vector<int> badLines;          // their numbers, from 1
};

// One message for all the lines not understood, within the 80 columns of
// the status line ("KORVIDAN.MAP: lines 2, 5 not understood (...)"), so
// the user is told once; empty when every line was understood.
std::string driveMapProblemMessage(const std::vector<int>& badLines);

// The map text read over a map with C: = `homeDirectory`; relative host
// directories are taken from `homeDirectory`, "~" from `userHome`.
DriveMapReading parseDriveMap(std::string_view text, const std::string& homeDirectory, const std::string& userHome);

// KORVIDAN.MAP (any case) of `homeDirectory` when it exists, else the default map.
DriveMapReading loadDriveMap(const std::string& homeDirectory);

}  // namespace platform::dos
