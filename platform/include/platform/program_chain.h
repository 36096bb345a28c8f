// The chain between korvidan and korvchan: each program finds the other
// beside its own executable and starts it in its own place, so the one
// that ends leaves its memory, and the terminal, to the next.
//
// It talks to the host directly (the process image and the controlling
// terminal), so it lives in the PC layer, which both programs link.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char kEnvironmentProgram[] = "korvidan";
inline constexpr char kLauncherProgram[] = "korvchan";

// The directory of the running executable, without a trailing slash.
std::string ownExecutableDirectory();

// The program `name` beside the running executable.
std::string siblingProgram(const std::string& name);

// Replaces this process by `program` with argv[0] = its name and
// `arguments` after it. Returns only on failure, with the reason
// ("No such file or directory").
std::string replaceProcess(const std::string& program, const std::vector<std::string>& arguments);

// True when the host file exists.
bool hostFileExists(const std::string& path);

// True when standard output is a terminal (the launcher then clears the
// screen and colours its pause line).
bool standardOutputIsTerminal();

// Shows `text` on screen row `row` in black on cyan (on a terminal; a plain
// line otherwise), without a line end, and waits for a key.
void showPauseLine(int row, std::string_view text);

// Waits for one key on the controlling terminal (standard input), read
// without echo and consumed; returns at once at the end of the input.
void waitForKeyPress();

}  // namespace platform
