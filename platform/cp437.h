// Code page 437: the character set of the PC text screen.
//
// Video memory holds CP437 bytes; the terminal speaks Unicode. This table is
// the one place that knows how each of the 256 codes looks, including the
// symbols of codes 1 to 31 and 127 that DOS displays instead of controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

extern const std::array<char32_t, 256> kCp437ToUnicode;

// UTF-8 form of one CP437 code (code 0 shows as a blank, as on the PC).
std::string cp437ToUtf8(std::uint8_t code);

// ASCII stand-in for a terminal without UTF-8: box drawing becomes + - |,
// blocks become #, everything outside 32..126 becomes a close ASCII look-alike.
char cp437ToAscii(std::uint8_t code);

// The CP437 code that shows `c` (typed text arriving as Unicode); nullopt
// when the PC character set has no such glyph. ASCII maps to itself.
std::optional<std::uint8_t> unicodeToCp437(char32_t c);

}  // namespace platform
