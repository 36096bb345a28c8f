// The 16-bit little-endian integers of the fixed-record files (the help
// index, the tree cache): low byte first, read back as signed, as the
// stored integers were.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace files {

// The two bytes at `offset`, which the caller has checked exist.
inline int readInt16(std::string_view bytes, std::size_t offset) {
  const auto low = static_cast<std::uint8_t>(bytes[offset]);
  const auto high = static_cast<std::uint8_t>(bytes[offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

// The value cut to 16 bits, low byte first.
inline void appendInt16(std::string& bytes, int value) {
  const auto word = static_cast<std::uint16_t>(value);
  bytes += static_cast<char>(word & 0xFF);
  bytes += static_cast<char>(word >> 8);
}

}  // namespace files
