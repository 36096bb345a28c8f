#pragma once
// The input file name is the whole command tail, as a DOS program saw it:
// the words after the program name joined by single blanks, leading blanks
// removed. So `srecconv my prog.s19` converts the file "my prog.s19".
#include <string>

namespace srecconv {

std::string commandTail(int argc, const char* const* argv);

// A name typed at the prompt: leading blanks and the line end removed.
std::string typedName(std::string line);

}  // namespace srecconv
