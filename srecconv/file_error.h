#pragma once
// Short, familiar texts for the errno values a file conversion meets.
#include <string>

namespace srecconv {

std::string describeFileError(int errnoValue);

}  // namespace srecconv
