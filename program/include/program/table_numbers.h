// The numbers of the settings-table and string-table entries and of the
// main menus, named once for every subsystem, so code reads as the tables
// and the stored files do. An option setting is on at 1 and off at -1.
#pragma once

namespace program {

namespace setting {
inline constexpr int kCaptureOn = 7;           // File > Capture Text File...
inline constexpr int kTerminalToggles = 41;    // 41..44: the Terminal toggles, in menu order
inline constexpr int kLocalEcho = 41;
inline constexpr int kStripLinefeeds = 42;
inline constexpr int kStripControl = 43;
inline constexpr int kStripHighBit = 44;
inline constexpr int kAddLinefeedsItem = 45;   // check mark of Add Linefeeds...
inline constexpr int kMenuBarUnlocked = 46;    // 1 unlocked, -1 locked
inline constexpr int kStatusLineShown = 47;    // 1 shown, -1 hidden
inline constexpr int kOptsToggles = 48;        // 48..54: the seven Opts check items, in menu order
inline constexpr int kFirstSwitch = 48;        // 48..51: listing, cycle count, cross reference, symbol table
inline constexpr int kUpperCaseList = 52;
inline constexpr int kListToScreen = 53;
inline constexpr int kAutoUpload = 54;
inline constexpr int kProfileSlotBase = 66;    // profile n's CPU/MCU slot state is 66 + n (67..84)
inline constexpr int kCommBase = 84;           // state base of the COMM set: 85..121
inline constexpr int kPortMarks = 85;          // 85..88: the COMM port list
inline constexpr int kColourBase = 121;        // state base of the colour set: 122..145
// 146..197 are stored and written back; the delivered files hold 0 there.
inline constexpr int kGoAfterUpload = 146;     // 1: the board's go command follows every upload; 0 off
inline constexpr int kEditorMode = 198;        // 0 normal, 1 lite
inline constexpr int kAddLinefeedMode = 199;   // 0 neither, 1 incoming, 2 outgoing, 3 both
inline constexpr int kSelectedProfile = 200;   // string-table entry of the profile, 19..36
}  // namespace setting

namespace entry {
inline constexpr int kFirstUtility = 1;   // 1..18
inline constexpr int kFirstProfile = 19;  // 19..36: profile n is 18 + n
inline constexpr int kLastProfile = 36;
inline constexpr int kWorkingCopy = 37;
inline constexpr int kSource = 38;        // 1 directory, 2 current names, 3 filter
inline constexpr int kList = 39;          // 2 list name
inline constexpr int kObject = 40;        // 2 object name, 3 output name
inline constexpr int kEditor = 41;        // 2 editor program
inline constexpr int kUpload = 42;        // 1 directory, 3 filter
inline constexpr int kCapture = 43;       // 1 directory, 2 file name
inline constexpr int kUploadOptions = 48; // 1 char delay, 2 line delay, 3 prompt, 4 command, 5 go word
inline constexpr int kComm = 49;          // port, speed, parity, data bits, stop bits, handshake
}  // namespace entry

inline constexpr int kProfileCount = 18;
inline constexpr int kUtilityCount = 18;
static_assert(entry::kLastProfile == entry::kFirstProfile + kProfileCount - 1);
static_assert(entry::kFirstProfile == entry::kFirstUtility + kUtilityCount);

// The menus of the main bar.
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

}  // namespace program
