// Host names as DOS names, and back.
//
// Host names are UTF-8; the screen shows code page 437 bytes. A DOS name is
// the host name in code page 437: ASCII stays, a character the code page
// has becomes its code ("Ü" is 9Ah), any other character (a CJK one, a
// byte that is not UTF-8) becomes the stand-in "_". The stand-in is no
// wildcard, so a shown name can be typed and opened again: resolving a DOS
// name compares it with the DOS names of the host entries (host_names.h),
// so the host name kept behind is found.
#pragma once

#include <string>
#include <string_view>

namespace platform::dos {

inline constexpr char kNameStandIn = '_';

std::string dosNameOf(std::string_view hostName);

// The host spelling of a DOS name typed by the user: the code page 437
// characters above ASCII in UTF-8, so a new file made under it shows on
// the host as it showed here.
std::string hostNameFor(std::string_view dosName);

}  // namespace platform::dos
