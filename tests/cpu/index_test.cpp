// Sixteen-bit work: the index and stack registers, CPX on the 6800 and on
// the 6801, the 6801's D instructions, ABX and MUL.
#include <gtest/gtest.h>

#include "cpu_test_support.h"

namespace {

using cpu::Model;
using cpu_test::runCases;

constexpr Model k6800 = Model::m6800;
constexpr Model k6801 = Model::m6801;

TEST(Index, IndexAndStackRegisters) {
  // Loads and stores set N and Z from all sixteen bits, clear V and keep C. INX and DEX touch Z
  // alone, and INS and DES no flag. LDX indexed uses X as both base and target, so both bytes must
  // come from the old X: 2002 and 2003. TSX adds one because SP points below the last pushed byte,
  // so X ends up on that byte; TXS takes the one off again.
  runCases({
      {"ldx # negative", k6800, {0xCE, 0x80, 0x00}, {.flags = "VC"}, {.x = 0x8000, .flags = "NC"}},
      {"lds # zero", k6800, {0x8E, 0x00, 0x00}, {}, {.sp = 0x0000, .flags = "Z"}},
      {"ldx dir", k6800, {0xDE, 0x40}, {}, {.x = 0x1234}, {{0x0040, 0x12}, {0x0041, 0x34}}},
      {"ldx idx",
       k6800,
       {0xEE, 0x02},
       {.x = 0x2000},
       {.x = 0xABCD, .flags = "N"},
       {{0x2002, 0xAB}, {0x2003, 0xCD}}},
      {"stx ext",
       k6800,
       {0xFF, 0x20, 0x00},
       {.x = 0x1234},
       {.x = 0x1234},
       {},
       {{0x2000, 0x12}, {0x2001, 0x34}}},
      {"sts dir", k6800, {0x9F, 0x40}, {.sp = 0x0000}, {.sp = 0x0000, .flags = "Z"}, {}, {{0x0040, 0x00}}},
      {"inx to zero sets Z only", k6800, {0x08}, {.x = 0xFFFF, .flags = "NC"}, {.x = 0x0000, .flags = "NZC"}},
      {"inx clears Z", k6800, {0x08}, {.x = 0x0000, .flags = "Z"}, {.x = 0x0001}},
      {"dex to zero", k6800, {0x09}, {.x = 0x0001}, {.x = 0x0000, .flags = "Z"}},
      {"ins touches no flag", k6800, {0x31}, {.sp = 0xFFFF}, {.sp = 0x0000}},
      {"des", k6800, {0x34}, {.sp = 0x0000, .flags = "Z"}, {.sp = 0xFFFF, .flags = "Z"}},
      {"tsx adds one", k6800, {0x30}, {.sp = 0x01FF}, {.x = 0x0200, .sp = 0x01FF}},
      {"txs subtracts one", k6800, {0x35}, {.x = 0x0200, .sp = 0}, {.x = 0x0200, .sp = 0x01FF}},
  });
}

// The 6800 sets N and V from the high bytes only and leaves C; the 6801
// compares all sixteen bits.
TEST(Index, CompareIndexDiffersBetween6800And6801) {
  // For 8000-0001 the 6800 sees 80-00 = 80 in the high bytes and sets N, while the 6801 sees 7FFF
  // and sets V. Z covers both bytes on either model, so 1234 against 1235 is not equal although
  // the high bytes are. In the last row 7F-FF borrows, yet C stays clear on the 6800.
  runCases({
      {"6800 cpx: 8000 - 0001", k6800, {0x8C, 0x00, 0x01}, {.x = 0x8000}, {.x = 0x8000, .flags = "N"}},
      {"6801 cpx: 8000 - 0001", k6801, {0x8C, 0x00, 0x01}, {.x = 0x8000}, {.x = 0x8000, .flags = "V"}},
      {"6800 cpx: low bytes differ", k6800, {0x8C, 0x12, 0x35}, {.x = 0x1234}, {.x = 0x1234}},
      {"6801 cpx: low bytes differ", k6801, {0x8C, 0x12, 0x35}, {.x = 0x1234}, {.x = 0x1234, .flags = "NC"}},
      {"6800 cpx: equal keeps C",
       k6800,
       {0x8C, 0x12, 0x34},
       {.x = 0x1234, .flags = "NVC"},
       {.x = 0x1234, .flags = "ZC"}},
      {"6801 cpx: equal clears C",
       k6801,
       {0x8C, 0x12, 0x34},
       {.x = 0x1234, .flags = "NVC"},
       {.x = 0x1234, .flags = "Z"}},
      {"6800 cpx ext: high bytes overflow",
       k6800,
       {0xBC, 0x20, 0x00},
       {.x = 0x7F00},
       {.x = 0x7F00, .flags = "NV"},
       {{0x2000, 0xFF}, {0x2001, 0x00}}},
  });
}

// D is A as the high byte and B as the low byte, and Z needs all sixteen bits to be zero. ADDD
// leaves H alone: 0001+000F carries out of bit 3 without setting it.
TEST(Index, The6801DoubleAccumulator) {
  // After a shift V is N xor C: 8001 shifted left is 0002 with C set and N clear, so V is set. ABX
  // adds B as unsigned, so 0001+FF is 0100 and not 0000. MUL changes only C, taken from bit 7 of
  // B, so that an ADCA #0 can round the product into A: 10 x 08 = 0080 sets it, and FF x FF = FE01
  // clears it.
  runCases({
      {"addd #: 7FFF + 1",
       k6801,
       {0xC3, 0x00, 0x01},
       {.a = 0x7F, .b = 0xFF},
       {.a = 0x80, .b = 0x00, .flags = "NV"}},
      {"addd #: FFFF + 1", k6801, {0xC3, 0x00, 0x01}, {.a = 0xFF, .b = 0xFF}, {.flags = "ZC"}},
      {"addd #: no H from the low byte", k6801, {0xC3, 0x00, 0x0F}, {.b = 0x01}, {.b = 0x10}},
      {"subd #: 0 - 1", k6801, {0x83, 0x00, 0x01}, {}, {.a = 0xFF, .b = 0xFF, .flags = "NC"}},
      {"subd dir: 8000 - 1",
       k6801,
       {0x93, 0x40},
       {.a = 0x80},
       {.a = 0x7F, .b = 0xFF, .flags = "V"},
       {{0x0040, 0x00}, {0x0041, 0x01}}},
      {"ldd ext",
       k6801,
       {0xFC, 0x20, 0x00},
       {.flags = "V"},
       {.a = 0x80, .b = 0x01, .flags = "N"},
       {{0x2000, 0x80}, {0x2001, 0x01}}},
      {"std idx",
       k6801,
       {0xED, 0x00},
       {.a = 0x12, .b = 0x34, .x = 0x2000},
       {.a = 0x12, .b = 0x34, .x = 0x2000},
       {},
       {{0x2000, 0x12}, {0x2001, 0x34}}},
      {"asld: carry out of bit 15",
       k6801,
       {0x05},
       {.a = 0x80, .b = 0x01},
       {.a = 0x00, .b = 0x02, .flags = "VC"}},
      {"asld: bit 7 of B into A", k6801, {0x05}, {.a = 0x00, .b = 0x80}, {.a = 0x01, .b = 0x00}},
      {"lsrd: to zero", k6801, {0x04}, {.a = 0x00, .b = 0x01}, {.flags = "ZVC"}},
      {"lsrd: bit 0 of A into B",
       k6801,
       {0x04},
       {.a = 0x01, .b = 0x00, .flags = "N"},
       {.a = 0x00, .b = 0x80}},
      {"abx is unsigned and flagless",
       k6801,
       {0x3A},
       {.b = 0xFF, .x = 0x0001, .flags = "Z"},
       {.b = 0xFF, .x = 0x0100, .flags = "Z"}},
      {"mul: C is bit 7 of the product",
       k6801,
       {0x3D},
       {.a = 0x10, .b = 0x08},
       {.a = 0x00, .b = 0x80, .flags = "C"}},
      {"mul: FF x FF",
       k6801,
       {0x3D},
       {.a = 0xFF, .b = 0xFF, .flags = "NZVC"},
       {.a = 0xFE, .b = 0x01, .flags = "NZV"}},
      {"mul: a zero product sets no Z", k6801, {0x3D}, {.a = 0x00, .b = 0x12}, {}},
  });
}

TEST(Index, The6801StacksIndexRegister) {
  // The low byte is pushed first, so the stacked word lies high byte first, like other sixteen-bit
  // values in memory, and can be read in place with an indexed load. PULX takes the high byte from
  // 01FE and the low byte from 01FF.
  runCases({
      {"pshx high byte at the lower address",
       k6801,
       {0x3C},
       {.x = 0x1234},
       {.x = 0x1234, .sp = 0x01FD},
       {},
       {{0x01FF, 0x34}, {0x01FE, 0x12}}},
      {"pulx", k6801, {0x38}, {.sp = 0x01FD}, {.x = 0x1234, .sp = 0x01FF}, {{0x01FE, 0x12}, {0x01FF, 0x34}}},
  });
}

}  // namespace
