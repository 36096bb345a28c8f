// Check file name: the names the environment accepts for new files.
// A name ending in a backslash is refused; a "." is accepted when at most
// four characters follow it; any of ".(){}@#$%^&!-_'~" elsewhere and
// control characters are refused. An empty name is accepted.
#pragma once

#include <functional>
#include <string_view>

namespace files {

inline constexpr std::string_view kIllegalFileName = "Illegal filename.  Press any key to Re-enter.";

bool isAcceptableFileName(std::string_view name);

// Refused names are complained about through `complain` (the status line in
// message mode -1 and a key wait) with kIllegalFileName; true when accepted.
bool checkFileName(std::string_view name, const std::function<void(std::string_view message)>& complain);

}  // namespace files
