// The numbers of the settings and string-table entries the environment core
// reads and writes, named once so the code reads as the tables do.
#pragma once

namespace environment {

namespace setting {
inline constexpr int kTerminalToggles = 41;   // 41..44: echo, strip LF, strip control, strip high bit
inline constexpr int kMenuBarUnlocked = 46;   // 1 unlocked, -1 locked
inline constexpr int kStatusLineShown = 47;   // 1 shown, -1 hidden
inline constexpr int kOptsToggles = 48;       // 48..54: the seven Opts check items
inline constexpr int kListToScreen = 53;      // Opts > Output List File To Screen
inline constexpr int kPortMarks = 85;         // 85..88: the COMM port list
inline constexpr int kCommBase = 84;          // state base of the COMM set
inline constexpr int kColourBase = 121;       // state base of the colour set
inline constexpr int kSelectedProfile = 200;  // string-table entry of the profile, 19..36
}  // namespace setting

namespace entry {
inline constexpr int kWorkingCopy = 37;
inline constexpr int kSource = 38;   // 1 directory, 2 current names, 3 filter
inline constexpr int kUpload = 42;   // 1 directory, 3 filter
inline constexpr int kCapture = 43;  // 1 directory, 2 file name
inline constexpr int kComm = 49;
}  // namespace entry

// Menus of the main bar.
namespace menu {
inline constexpr int kFile = 1;
inline constexpr int kEdit = 2;
inline constexpr int kUtilities = 3;
inline constexpr int kTerminal = 4;
inline constexpr int kOpts = 5;
inline constexpr int kPaths = 6;
inline constexpr int kCpuMcu = 7;
inline constexpr int kHelp = 8;
}  // namespace menu

}  // namespace environment
