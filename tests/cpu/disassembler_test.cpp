/*
 * Checks the text and length that the disassembler gives for single instructions on the three
 * processor models. Each row's bytes are loaded at 1000 hex in an otherwise zero memory and
 * decoded from there, so the branch targets in the expected text depend on that address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cpu/core.h"
#include "cpu_test_support.h"

namespace {

using cpu::Model;

struct Line {
  Model model;
  std::vector<std::uint8_t> bytes;
  const char* text;
  int length;
};

TEST(Disassembler, EveryModeInMotorolaSyntax) {
  // A branch target counts from the end of the whole instruction: BNE with FE gives 1002-2 = 1000,
  // and the five-byte BRSET with FB gives 1005-5 = 1000. Bytes with no meaning on the model come
  // out as a one-byte FCB. That holds for a prefix as well: 18 01 yields only FCB $18, so decoding
  // can go on at the 01.
  const Line lines[] = {
      {Model::m6800, {0x01}, "NOP", 1},
      {Model::m6800, {0x86, 0x12}, "LDAA #$12", 2},
      {Model::m6800, {0xCE, 0x12, 0x34}, "LDX #$1234", 3},
      {Model::m6800, {0x97, 0x40}, "STAA $40", 2},
      {Model::m6800, {0x7E, 0xE0, 0x00}, "JMP $E000", 3},
      {Model::m6800, {0xA6, 0x05}, "LDAA $05,X", 2},
      {Model::m6800, {0x26, 0xFE}, "BNE $1000", 2},
      {Model::m6800, {0x20, 0x10}, "BRA $1012", 2},
      {Model::m6800, {0x24, 0x00}, "BCC $1002", 2},
      {Model::m6800, {0xCC, 0x12, 0x34}, "FCB $CC", 1},
      {Model::m6801, {0xCC, 0x12, 0x34}, "LDD #$1234", 3},
      {Model::m6801, {0x18}, "FCB $18", 1},
      {Model::m68hc11, {0x18, 0xCE, 0x80, 0x00}, "LDY #$8000", 4},
      {Model::m68hc11, {0x18, 0xA6, 0x02}, "LDAA $02,Y", 3},
      {Model::m68hc11, {0x1A, 0x83, 0x00, 0x01}, "CPD #$0001", 4},
      {Model::m68hc11, {0xCD, 0xEE, 0x00}, "LDX $00,Y", 3},
      {Model::m68hc11, {0x14, 0x12, 0x34}, "BSET $12 #$34", 3},
      {Model::m68hc11, {0x1D, 0x12, 0x34}, "BCLR $12,X #$34", 3},
      {Model::m68hc11, {0x18, 0x1D, 0x12, 0x34}, "BCLR $12,Y #$34", 4},
      {Model::m68hc11, {0x12, 0x12, 0x34, 0xFC}, "BRSET $12 #$34 $1000", 4},
      {Model::m68hc11, {0x1F, 0x05, 0x80, 0x10}, "BRCLR $05,X #$80 $1014", 4},
      {Model::m68hc11, {0x18, 0x1E, 0x12, 0x34, 0xFB}, "BRSET $12,Y #$34 $1000", 5},
      {Model::m68hc11, {0x18, 0x01}, "FCB $18", 1},
      {Model::m68hc11, {0x8F}, "XGDX", 1},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    auto memory = std::make_unique<cpu_test::FlatMemory>();
    memory->load(0x1000, line.bytes);
    const cpu::Disassembly result = cpu::disassemble(line.model, *memory, 0x1000);
    EXPECT_EQ(result.text, line.text);
    EXPECT_EQ(result.length, line.length);
  }
}

}  // namespace
