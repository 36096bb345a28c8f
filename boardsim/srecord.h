#pragma once
// Checks one S-record line as the board's loader does: the form (type,
// byte count matching the length, hexadecimal digits) and the checksum, the
// one's complement of the sum of the count, address and data bytes.
// Only the 16-bit-address records fit the board's 64 KB: S0, S1, S5, S9.
#include <cstdint>
#include <string_view>
#include <vector>

namespace boardsim {

enum class RecordError { None, NotARecord, Malformed, BadChecksum, Unsupported };

struct SRecord {
  char type = '0';  // the digit after "S"
  std::uint16_t address = 0;
  std::vector<std::uint8_t> data;
};

struct RecordCheck {
  RecordError error = RecordError::None;
  SRecord record;  // valid when error is None
};

RecordCheck checkRecord(std::string_view line);

}  // namespace boardsim
