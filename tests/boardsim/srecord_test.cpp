/*
 * Checks the record parser from a table. Each row's text goes through checkRecord and the error
 * must match; where the row expects success, the address and data must match too.
 */
#include "boardsim/srecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace boardsim {
namespace {

TEST(CheckRecord, AcceptsGoodRecordsAndNamesWhatIsWrong) {
  struct Case {
    const char* line;
    RecordError error;
    std::uint16_t address;
    std::vector<std::uint8_t> data;
  };
  // The first row's checksum adds up as 07+10+00+86+41+97+FC = 271 hex, and the complement of 71
  // is 8E. S102FFFE has a right checksum too, so it is the count of 2 that makes it malformed.
  const Case kCases[] = {
      {"S1071000864197FC8E", RecordError::None, 0x1000, {0x86, 0x41, 0x97, 0xFC}},
      {"s1071000864197fc8e  ", RecordError::None, 0x1000, {0x86, 0x41, 0x97, 0xFC}},
      {"S9030000FC", RecordError::None, 0x0000, {}},
      {"S00600004844521B", RecordError::None, 0x0000, {0x48, 0x44, 0x52}},
      {"S1071000864197FC8F", RecordError::BadChecksum, 0, {}},
      {"S1081000864197FC8E", RecordError::Malformed, 0, {}},  // count says one byte more
      {"S10710008641ZZFC8E", RecordError::Malformed, 0, {}},
      {"S1071000864197FC8", RecordError::Malformed, 0, {}},
      {"S102FFFE", RecordError::Malformed, 0, {}},  // no room for an address
      {"S2080100001122334455", RecordError::Unsupported, 0, {}},
      {"S804000000FB", RecordError::Unsupported, 0, {}},
      {"MD 1000", RecordError::NotARecord, 0, {}},
      {"SX", RecordError::NotARecord, 0, {}},
      {"", RecordError::NotARecord, 0, {}},
  };
  for (const Case& c : kCases) {
    const RecordCheck check = checkRecord(c.line);
    EXPECT_EQ(check.error, c.error) << c.line;
    // The 0 and {} in failing rows are fillers, so they are not compared.
    if (c.error == RecordError::None) {
      EXPECT_EQ(check.record.address, c.address) << c.line;
      EXPECT_EQ(check.record.data, c.data) << c.line;
    }
  }
}

}  // namespace
}  // namespace boardsim
