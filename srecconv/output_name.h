#pragma once
// The name of the converted file: the input's file name up to and including
// its first ".", followed by "BUF" (a name without a dot gets ".BUF").
// The rule applies to the last path component only, so a dot in a directory
// name ("../v1.2/prog.s19") does not cut the path.
#include <string>
#include <string_view>

namespace srecconv {

std::string outputNameFor(std::string_view inputName);

}  // namespace srecconv
