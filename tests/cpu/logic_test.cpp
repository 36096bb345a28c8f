// Logic, loads and stores, clear/complement/test, transfers, shifts and
// rotates, on accumulators and in memory.
#include <gtest/gtest.h>

#include "cpu_test_support.h"

namespace {

using cpu::Model;
using cpu_test::runCases;

// Checks single 6800 instructions by table. A row holds a name, the model, the instruction bytes,
// registers and flags before and after, then memory before and after where the case needs them.
// Both tests hand their rows to runCases from the shared test support. Registers and flags left
// out of a row take their defaults, so the "ldaa #0" row expects A = 0 by naming just Z.
constexpr Model k6800 = Model::m6800;

// Logic, loads, stores and transfers set N and Z from the result, clear V and leave C alone: the
// anda row starts with V and C and ends with Z and C. CLR and TST clear C as well, and COM sets
// it. Indexed rows add the offset byte to X, so stab with X = $2000 and offset 2 writes $2002.
TEST(Logic, LogicLoadsAndStores) {
  runCases({
      {"anda clears V, keeps C", k6800, {0x84, 0x0F}, {.a = 0xF0, .flags = "VC"}, {.a = 0x00, .flags = "ZC"}},
      {"oraa", k6800, {0x8A, 0x80}, {.a = 0x01}, {.a = 0x81, .flags = "N"}},
      {"eorb", k6800, {0xC8, 0xFF}, {.b = 0x0F}, {.b = 0xF0, .flags = "N"}},
      {"bita leaves A", k6800, {0x85, 0x01}, {.a = 0x02}, {.a = 0x02, .flags = "Z"}},
      {"ldaa #0", k6800, {0x86, 0x00}, {.a = 0x55, .flags = "NV"}, {.flags = "Z"}},
      {"ldab ext", k6800, {0xF6, 0x20, 0x00}, {}, {.b = 0x90, .flags = "N"}, {{0x2000, 0x90}}},
      {"staa dir",
       k6800,
       {0x97, 0x40},
       {.a = 0x80, .flags = "V"},
       {.a = 0x80, .flags = "N"},
       {},
       {{0x0040, 0x80}}},
      {"stab idx",
       k6800,
       {0xE7, 0x02},
       {.b = 0x00, .x = 0x2000},
       {.x = 0x2000, .flags = "Z"},
       {},
       {{0x2002, 0x00}}},
      {"clra clears N V C", k6800, {0x4F}, {.a = 0x12, .flags = "NVC"}, {.flags = "Z"}},
      {"clr ext", k6800, {0x7F, 0x20, 0x00}, {}, {.flags = "Z"}, {{0x2000, 0x55}}, {{0x2000, 0x00}}},
      {"coma sets C", k6800, {0x43}, {.a = 0x00}, {.a = 0xFF, .flags = "NC"}},
      {"com idx",
       k6800,
       {0x63, 0x00},
       {.x = 0x2000},
       {.x = 0x2000, .flags = "ZC"},
       {{0x2000, 0xFF}},
       {{0x2000, 0x00}}},
      {"tsta clears V and C", k6800, {0x4D}, {.a = 0x80, .flags = "VC"}, {.a = 0x80, .flags = "N"}},
      {"tst ext leaves memory",
       k6800,
       {0x7D, 0x20, 0x00},
       {},
       {.flags = "Z"},
       {{0x2000, 0x00}},
       {{0x2000, 0x00}}},
      {"tab", k6800, {0x16}, {.a = 0x80, .b = 0x01, .flags = "V"}, {.a = 0x80, .b = 0x80, .flags = "N"}},
      {"tba", k6800, {0x17}, {.a = 0x01, .b = 0x00}, {.flags = "Z"}},
  });
}

// C takes the bit shifted out, and V is N xor C after the shift. $40 shifted left gives $80 with N
// = 1 and C = 0, so V is set; $C0 gives $80 with both set, so V is clear. Rotates bring the old C
// in at the open end: $40 with C set rolls left to $81.
TEST(Logic, ShiftsAndRotates) {
  runCases({
      {"asla: 80 to zero, V = N xor C", k6800, {0x48}, {.a = 0x80}, {.a = 0x00, .flags = "ZVC"}},
      {"asla: 40 into the sign", k6800, {0x48}, {.a = 0x40}, {.a = 0x80, .flags = "NV"}},
      {"asla: C0 keeps the sign", k6800, {0x48}, {.a = 0xC0}, {.a = 0x80, .flags = "NC"}},
      {"asra keeps bit 7", k6800, {0x47}, {.a = 0x81}, {.a = 0xC0, .flags = "NC"}},
      {"lsra: 01 to zero", k6800, {0x44}, {.a = 0x01}, {.a = 0x00, .flags = "ZVC"}},
      {"lsrb clears N", k6800, {0x54}, {.b = 0x80, .flags = "N"}, {.b = 0x40}},
      {"rola takes C in", k6800, {0x49}, {.a = 0x80, .flags = "C"}, {.a = 0x01, .flags = "VC"}},
      {"rora takes C in", k6800, {0x46}, {.a = 0x01, .flags = "C"}, {.a = 0x80, .flags = "NC"}},
      {"rorb zero", k6800, {0x56}, {.b = 0x00}, {.b = 0x00, .flags = "Z"}},
      {"asl idx",
       k6800,
       {0x68, 0x01},
       {.x = 0x2000},
       {.x = 0x2000, .flags = "VC"},
       {{0x2001, 0x81}},
       {{0x2001, 0x02}}},
      {"lsr ext", k6800, {0x74, 0x20, 0x00}, {}, {.flags = "VC"}, {{0x2000, 0x03}}, {{0x2000, 0x01}}},
      {"rol ext",
       k6800,
       {0x79, 0x20, 0x00},
       {.flags = "C"},
       {.flags = "NV"},
       {{0x2000, 0x40}},
       {{0x2000, 0x81}}},
      {"ror idx",
       k6800,
       {0x66, 0x00},
       {.x = 0x2000},
       {.x = 0x2000, .flags = "VC"},
       {{0x2000, 0x03}},
       {{0x2000, 0x01}}},
      {"asr ext", k6800, {0x77, 0x20, 0x00}, {}, {.flags = "NV"}, {{0x2000, 0x80}}, {{0x2000, 0xC0}}},
  });
}

}  // namespace
