// Eight-bit arithmetic: ADD, ADC, SUB, SBC, CMP, NEG, INC, DEC, DAA and the
// accumulator-to-accumulator forms, with every flag before and after.
#include <gtest/gtest.h>

#include "cpu_test_support.h"

namespace {

using cpu::Model;
using cpu_test::runCases;

constexpr Model k6800 = Model::m6800;

// V means the signed result left -128..127, C a carry out of bit 7 and H a carry out of bit 3.
// 7F+01 gives 80 with H, N and V but no C. FF+01 gives 00 with H, Z and C, and no V because -1+1
// fits.
TEST(Arithmetic, AddAndAddWithCarry) {
  // An A, B or X left out of a row is 0 before and expected 0 after, so ABA has to repeat B in
  // both states. The carry in counts for H and V too: 40+3F is only 7F, but with C set the low
  // nibbles make 0+F+1 = 10 and the result 80 overflows.
  runCases({
      {"adda: 7F+01 overflows into N, H from bit 3",
       k6800,
       {0x8B, 0x01},
       {.a = 0x7F},
       {.a = 0x80, .flags = "HNV"}},
      {"adda: FF+01 carries to zero", k6800, {0x8B, 0x01}, {.a = 0xFF}, {.a = 0x00, .flags = "HZC"}},
      {"adda: 80+80 overflows without H", k6800, {0x8B, 0x80}, {.a = 0x80}, {.a = 0x00, .flags = "ZVC"}},
      {"adda: 08+08 half carry only", k6800, {0x8B, 0x08}, {.a = 0x08}, {.a = 0x10, .flags = "H"}},
      {"adda: clears stale flags", k6800, {0x8B, 0x00}, {.flags = "HNVC"}, {.flags = "Z"}},
      {"adda: keeps I", k6800, {0x8B, 0x01}, {.a = 0x01, .flags = "I"}, {.a = 0x02, .flags = "I"}},
      {"addb dir", k6800, {0xDB, 0x40}, {.b = 0x10}, {.b = 0x31}, {{0x0040, 0x21}}},
      {"adda idx", k6800, {0xAB, 0x05}, {.a = 0x01, .x = 0x2000}, {.a = 0x03, .x = 0x2000}, {{0x2005, 0x02}}},
      {"adda ext", k6800, {0xBB, 0x20, 0x00}, {.a = 0x01}, {.a = 0x0A}, {{0x2000, 0x09}}},
      {"adca: the carry makes 7F+00 overflow",
       k6800,
       {0x89, 0x00},
       {.a = 0x7F, .flags = "C"},
       {.a = 0x80, .flags = "HNV"}},
      {"adca: FF+FF+1", k6800, {0x89, 0xFF}, {.a = 0xFF, .flags = "C"}, {.a = 0xFF, .flags = "HNC"}},
      {"adca: no carry in", k6800, {0x89, 0x00}, {.a = 0x00}, {.a = 0x00, .flags = "Z"}},
      {"adcb: 80+FF+1 overflows and carries",
       k6800,
       {0xC9, 0xFF},
       {.b = 0x80, .flags = "C"},
       {.b = 0x80, .flags = "HNC"}},
      {"adcb: 40+3F+1 overflows by the carry",
       k6800,
       {0xC9, 0x3F},
       {.b = 0x40, .flags = "C"},
       {.b = 0x80, .flags = "HNV"}},
      {"aba", k6800, {0x1B}, {.a = 0x0F, .b = 0x01}, {.a = 0x10, .b = 0x01, .flags = "H"}},
  });
}

// C means a borrow here, and V is judged apart from it. 7F-FF-1 is 127+1-1 = 127 in signed terms,
// so it borrows without V; 7F-FE-1 is 127+2-1 = 128, which sets both.
TEST(Arithmetic, SubtractCompareAndNegate) {
  // A compare keeps the flags and drops the difference, so the register is the same in both
  // states. NEG works as 0 minus the operand: 00 is the one value that does not borrow, and 80
  // stays 80 with V because +128 does not fit in a byte.
  runCases({
      {"suba: 80-01 overflows", k6800, {0x80, 0x01}, {.a = 0x80}, {.a = 0x7F, .flags = "V"}},
      {"suba: 00-01 borrows", k6800, {0x80, 0x01}, {.a = 0x00}, {.a = 0xFF, .flags = "NC"}},
      {"suba: leaves H alone", k6800, {0x80, 0x05}, {.a = 0x05, .flags = "H"}, {.a = 0x00, .flags = "HZ"}},
      {"sbca: 00-00-1 borrows", k6800, {0x82, 0x00}, {.a = 0x00, .flags = "C"}, {.a = 0xFF, .flags = "NC"}},
      {"sbca: 80-00-1 overflows", k6800, {0x82, 0x00}, {.a = 0x80, .flags = "C"}, {.a = 0x7F, .flags = "V"}},
      {"sbca: 7F-FF-1 borrows without overflow",
       k6800,
       {0x82, 0xFF},
       {.a = 0x7F, .flags = "C"},
       {.a = 0x7F, .flags = "C"}},
      {"sbcb: 7F-FE-1 overflows",
       k6800,
       {0xC2, 0xFE},
       {.b = 0x7F, .flags = "C"},
       {.b = 0x80, .flags = "NVC"}},
      {"cmpa leaves A", k6800, {0x81, 0x20}, {.a = 0x10}, {.a = 0x10, .flags = "NC"}},
      {"cmpb equal", k6800, {0xC1, 0x42}, {.b = 0x42, .flags = "NVC"}, {.b = 0x42, .flags = "Z"}},
      {"sba", k6800, {0x10}, {.a = 0x00, .b = 0x01}, {.a = 0xFF, .b = 0x01, .flags = "NC"}},
      {"cba", k6800, {0x11}, {.a = 0x01, .b = 0x01}, {.a = 0x01, .b = 0x01, .flags = "Z"}},
      {"nega: 80 stays 80 with V and C", k6800, {0x40}, {.a = 0x80}, {.a = 0x80, .flags = "NVC"}},
      {"nega: 00 gives no carry", k6800, {0x40}, {.a = 0x00, .flags = "C"}, {.a = 0x00, .flags = "Z"}},
      {"negb: 01", k6800, {0x50}, {.b = 0x01}, {.b = 0xFF, .flags = "NC"}},
      {"neg idx: 80",
       k6800,
       {0x60, 0x00},
       {.x = 0x2000},
       {.x = 0x2000, .flags = "NVC"},
       {{0x2000, 0x80}},
       {{0x2000, 0x80}}},
      {"neg ext", k6800, {0x70, 0x20, 0x00}, {}, {.flags = "NC"}, {{0x2000, 0x7F}}, {{0x2000, 0x81}}},
  });
}

// INC and DEC leave C as it was, so a loop counter can step in the middle of a multi-byte sum. V
// marks the step across the sign boundary: 7F to 80 going up, 80 to 7F going down.
TEST(Arithmetic, IncrementAndDecrement) {
  runCases({
      {"inca: 7F overflows, C kept", k6800, {0x4C}, {.a = 0x7F, .flags = "C"}, {.a = 0x80, .flags = "NVC"}},
      {"inca: FF wraps without carry", k6800, {0x4C}, {.a = 0xFF}, {.a = 0x00, .flags = "Z"}},
      {"incb", k6800, {0x5C}, {.b = 0x01, .flags = "NZV"}, {.b = 0x02}},
      {"deca: 80 overflows", k6800, {0x4A}, {.a = 0x80}, {.a = 0x7F, .flags = "V"}},
      {"deca: 01 to zero", k6800, {0x4A}, {.a = 0x01}, {.a = 0x00, .flags = "Z"}},
      {"decb: 00 wraps", k6800, {0x5A}, {.b = 0x00, .flags = "C"}, {.b = 0xFF, .flags = "NC"}},
      {"inc ext", k6800, {0x7C, 0x20, 0x00}, {}, {.flags = "NV"}, {{0x2000, 0x7F}}, {{0x2000, 0x80}}},
      {"dec idx",
       k6800,
       {0x6A, 0x10},
       {.x = 0x2000},
       {.x = 0x2000, .flags = "Z"},
       {{0x2010, 0x01}},
       {{0x2010, 0x00}}},
  });
}

// DAA after a BCD addition: the correction comes from H, C and the nibbles.
TEST(Arithmetic, DecimalAdjust) {
  // The correction is 06 for a low nibble above 9 or H set, plus 60 for a high nibble above 9, for
  // a 9 above such a low nibble, or for C set. 45+55 leaves 9A; 9A+66 = 100 hex, so A becomes 00
  // and C holds the decimal hundred. A carry already set stays set for the next pair of digits.
  runCases({
      {"daa: 45+55 gives 00 and a decimal carry", k6800, {0x19}, {.a = 0x9A}, {.a = 0x00, .flags = "ZC"}},
      {"daa: low nibble above 9", k6800, {0x19}, {.a = 0x0F}, {.a = 0x15}},
      {"daa: half carry adds 06 and stays",
       k6800,
       {0x19},
       {.a = 0x10, .flags = "H"},
       {.a = 0x16, .flags = "H"}},
      {"daa: carry in adds 60 and stays",
       k6800,
       {0x19},
       {.a = 0x10, .flags = "C"},
       {.a = 0x70, .flags = "C"}},
      {"daa: high nibble above 9", k6800, {0x19}, {.a = 0xA0}, {.a = 0x00, .flags = "ZC"}},
      {"daa: already decimal", k6800, {0x19}, {.a = 0x42}, {.a = 0x42}},
      {"daa: 9 and above-9 digits", k6800, {0x19}, {.a = 0x9B}, {.a = 0x01, .flags = "C"}},
      {"daa on the 68HC11", Model::m68hc11, {0x19}, {.a = 0x0F, .flags = "SX"}, {.a = 0x15, .flags = "SX"}},
  });
}

}  // namespace
