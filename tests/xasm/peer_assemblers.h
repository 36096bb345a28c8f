// The reference assemblers the tests compare against: GNU as for the 68HC11
// (m68hc11-as, which also assembles the 6800 and 6801 subsets) and crasm
// (its 6800 and 6801 modes). Both are run as programs; their S-record
// output is read back into a memory image.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace xasm::test {

// Address to byte, for every byte an object file places.
using Image = std::map<std::uint32_t, std::uint8_t>;

// The S1/S2/S3 data records of `srecords`.
Image imageOf(const std::string& srecords);

bool haveGnuAs();
bool haveCrasm();

// Assembles GNU syntax (`*` before a direct address, `0x` for hex) as the
// start of .text at address 0; nothing when the source does not assemble.
std::optional<Image> gnuAs(const std::string& source);

// Assembles crasm syntax; `cpu` is the text of its `cpu` directive, empty
// when the source has its own.
std::optional<Image> crasm(const std::string& source, const std::string& cpu);

// The bytes of `image` from `address` on, `count` of them, as "86 41".
std::string bytesAt(const Image& image, std::uint32_t address, std::size_t count);

// Our operand syntax turned into GNU's for simple expressions: `$hex` to
// `0xhex`.
std::string gnuHex(const std::string& text);

}  // namespace xasm::test
