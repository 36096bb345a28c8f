// Flow of control: every conditional branch taken and not, BSR/JSR/RTS/JMP,
// pushes and pulls, and the condition code instructions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cpu_test_support.h"

namespace {

using cpu::Model;
using cpu_test::runCases;

constexpr Model k6800 = Model::m6800;
constexpr Model k6801 = Model::m6801;

// One opcode with one set of flags, and whether the branch must be taken.
struct BranchCase {
  std::uint8_t opcode;
  const char* flags;
  bool taken;
};

TEST(Control, ConditionalBranches) {
  // From 22 up, each even opcode and the odd one after it test opposite conditions. 22 and 23 look
  // at C or Z, 2C and 2D at N differing from V, and 2E and 2F at Z or that difference. 21 runs
  // further down, on the 6801.
  const BranchCase cases[] = {
      {0x20, "", true},   {0x20, "NZVC", true}, {0x22, "", true},   {0x22, "C", false},  {0x22, "Z", false},
      {0x23, "Z", true},  {0x23, "C", true},    {0x23, "", false},  {0x24, "", true},    {0x24, "C", false},
      {0x25, "C", true},  {0x25, "", false},    {0x26, "", true},   {0x26, "Z", false},  {0x27, "Z", true},
      {0x27, "", false},  {0x28, "", true},     {0x28, "V", false}, {0x29, "V", true},   {0x29, "", false},
      {0x2A, "", true},   {0x2A, "N", false},   {0x2B, "N", true},  {0x2B, "", false},   {0x2C, "NV", true},
      {0x2C, "", true},   {0x2C, "N", false},   {0x2D, "V", true},  {0x2D, "NV", false}, {0x2E, "", true},
      {0x2E, "Z", false}, {0x2E, "N", false},   {0x2F, "Z", true},  {0x2F, "N", true},   {0x2F, "NV", false},
  };
  for (const BranchCase& c : cases) {
    // The offset counts from the address after the two-byte branch, so 0102+10 = 0112.
    const std::uint16_t target = 0x0102 + 0x10;
    // The same flags stand before and after because a branch changes none. Both arms of the choice
    // are 16-bit, as an int result would be a narrowing error inside the braces.
    runCases({{"branch",
               k6800,
               {c.opcode, 0x10},
               {.flags = c.flags},
               {.flags = c.flags, .pc = c.taken ? target : std::uint16_t{0x0102}}}});
  }
  // Offsets are signed: FE is -2, so 0102-2 = 0100, and 80 is -128, which gives 0082. BRN names no
  // pc and so must fall through to 0102.
  runCases({
      {"bra back to itself", k6800, {0x20, 0xFE}, {}, {.pc = 0x0100}},
      {"brn never branches", k6801, {0x21, 0x10}, {}, {}},
      {"bmi backwards", k6800, {0x2B, 0x80}, {.flags = "N"}, {.flags = "N", .pc = 0x0082}},
  });
}

TEST(Control, SubroutinesAndJumps) {
  // SP points at the next free byte, so a push stores first and then decrements. The return
  // address is that of the next instruction: 0102 after a two-byte BSR, 0103 after a three-byte
  // JSR. The low byte goes to 01FF and the high byte to 01FE, which is the order RTS reads back.
  runCases({
      {"bsr pushes the return address low byte first",
       k6800,
       {0x8D, 0x10},
       {},
       {.sp = 0x01FD, .pc = 0x0112},
       {},
       {{0x01FF, 0x02}, {0x01FE, 0x01}}},
      {"jsr ext",
       k6800,
       {0xBD, 0x20, 0x00},
       {},
       {.sp = 0x01FD, .pc = 0x2000},
       {},
       {{0x01FF, 0x03}, {0x01FE, 0x01}}},
      {"jsr idx",
       k6800,
       {0xAD, 0x04},
       {.x = 0x3000},
       {.x = 0x3000, .sp = 0x01FD, .pc = 0x3004},
       {},
       {{0x01FF, 0x02}, {0x01FE, 0x01}}},
      {"6801 jsr dir", k6801, {0x9D, 0x40}, {}, {.sp = 0x01FD, .pc = 0x0040}, {}, {{0x01FF, 0x02}}},
      {"rts", k6800, {0x39}, {.sp = 0x01FD}, {.sp = 0x01FF, .pc = 0x1234}, {{0x01FE, 0x12}, {0x01FF, 0x34}}},
      {"jmp ext", k6800, {0x7E, 0x20, 0x00}, {}, {.pc = 0x2000}},
      {"jmp idx", k6800, {0x6E, 0x08}, {.x = 0x2000}, {.x = 0x2000, .pc = 0x2008}},
      {"psha", k6800, {0x36}, {.a = 0x5A}, {.a = 0x5A, .sp = 0x01FE}, {}, {{0x01FF, 0x5A}}},
      {"pulb", k6800, {0x33}, {.sp = 0x01FE}, {.b = 0xA5, .sp = 0x01FF}, {{0x01FF, 0xA5}}},
      {"nop", k6800, {0x01}, {.flags = "HNZVC"}, {.flags = "HNZVC"}},
  });
}

TEST(Control, ConditionCodeInstructions) {
  runCases({
      {"tap on the 6800 keeps bits 7 and 6 set", k6800, {0x06}, {.a = 0x00, .flags = "HINZVC"}, {.a = 0x00}},
      {"tap", k6800, {0x06}, {.a = 0x25}, {.a = 0x25, .flags = "HZC"}},
      {"tpa reads the unused bits as 1", k6800, {0x07}, {.flags = "IZ"}, {.a = 0xD4, .flags = "IZ"}},
      {"68HC11 tap clears X", Model::m68hc11, {0x06}, {.a = 0x00, .flags = "SXI"}, {.a = 0x00}},
      {"68HC11 tap cannot set X", Model::m68hc11, {0x06}, {.a = 0xFF}, {.a = 0xFF, .flags = "SHINZVC"}},
      {"68HC11 tpa", Model::m68hc11, {0x07}, {.flags = "SXI"}, {.a = 0xD0, .flags = "SXI"}},
      {"clc", k6800, {0x0C}, {.flags = "NZVC"}, {.flags = "NZV"}},
      {"sec", k6800, {0x0D}, {}, {.flags = "C"}},
      {"clv", k6800, {0x0A}, {.flags = "V"}, {}},
      {"sev", k6800, {0x0B}, {}, {.flags = "V"}},
      {"cli", k6800, {0x0E}, {.flags = "HI"}, {.flags = "H"}},
      {"sei", k6800, {0x0F}, {}, {.flags = "I"}},
  });
}

}  // namespace
