// Running one outside program: fork and exec, never a shell, so its
// arguments reach it exactly as given.
//
// The child gets the standard descriptors named here and its own working
// directory; every other descriptor of ours is close-on-exec. While it runs,
// this process ignores the terminal's interrupt and quit keys (the child
// gets them, as under system()), and the child starts with the default
// dispositions and an empty signal mask.
#pragma once

#include <string>
#include <vector>

#include "platform/dos/dos_error.h"

namespace platform::dos {

struct ProgramRun {
  std::string program;                  // host path of the executable
  std::vector<std::string> arguments;   // argv[1..]
  std::string argumentZero;             // argv[0]; the program path when empty
  std::string directory;                // host working directory
  int input = 0;
  int output = 1;
  int error = 2;
};

// The exit status (128 + signal number for a child ended by a signal).
Result<int> runProgram(const ProgramRun& run);

}  // namespace platform::dos
