// DOS wildcard patterns over host names, without regard to case.
//
// "*" matches any run of characters, "?" any one character or, as the
// blank-padded DOS name fields did, nothing at the end of the name or
// before its dot. A "." in the pattern matches the name's dot or, at the
// end of a name without one, nothing: so "*.*" and "PROG.*" also match
// names without an extension, and "*.ASM" does not match "PROG".
#pragma once

#include <string_view>

namespace platform::dos {

bool matchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace platform::dos
