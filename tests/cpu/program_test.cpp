// Small whole routines, so that instructions are also checked working
// together: a multi-byte BCD addition on the 6800 and a binary-to-decimal
// conversion with IDIV and Y on the 68HC11.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cpu_test_support.h"

namespace {

using cpu::Model;
using cpu_test::FlatMemory;

// Runs from $0100 until the routine reaches its closing BRA * at `end`.
void runUntil(cpu::Core& core, std::uint16_t end) {
  core.registers().pc = 0x0100;
  core.registers().sp = 0x01FF;
  for (int step = 0; step < 10000 && core.registers().pc != end; ++step) {
    ASSERT_EQ(core.step(), cpu::StepResult::executed) << "at " << core.registers().pc;
  }
  ASSERT_EQ(core.registers().pc, end) << "the routine did not finish";
}

TEST(Programs, BcdAdditionWithDaa) {
  auto memory = std::make_unique<FlatMemory>();
  memory->load(0x0100, {
                           0xCE, 0x00, 0x04,  // ldx  #4
                           0x0C,              // clc
                           0xA6, 0x3F,        // loop: ldaa $3F,x
                           0xA9, 0x43,        //       adca $43,x
                           0x19,              //       daa
                           0xA7, 0x3F,        //       staa $3F,x
                           0x09,              //       dex
                           0x26, 0xF6,        //       bne  loop
                           0x20, 0xFE,        //       bra  *
                       });
  memory->load(0x0040, {0x19, 0x99, 0x09, 0x99, 0x00, 0x00, 0x90, 0x01});
  cpu::Core core(Model::m6800, *memory);
  runUntil(core, 0x010E);
  EXPECT_EQ(std::vector<std::uint8_t>(memory->bytes.begin() + 0x40, memory->bytes.begin() + 0x44),
            (std::vector<std::uint8_t>{0x20, 0x00, 0x00, 0x00}));
  EXPECT_EQ(core.registers().ccr & cpu::kCarry, 0);
  // 6800 timings: ldx 3, clc 2, four passes of 5 + 5 + 2 + 6 + 4 + 4.
  EXPECT_EQ(core.cycles(), 3u + 2u + 4u * 26u);
}

TEST(Programs, BinaryToDecimalWithIdiv) {
  auto memory = std::make_unique<FlatMemory>();
  memory->load(0x0100, {
                           0xCC, 0x30, 0x39,        // ldd  #12345
                           0x18, 0xCE, 0x00, 0x50,  // ldy  #$0050
                           0xCE, 0x00, 0x0A,        // loop: ldx  #10
                           0x02,                    //       idiv
                           0xCB, 0x30,              //       addb #'0'
                           0x18, 0x09,              //       dey
                           0x18, 0xE7, 0x00,        //       stab 0,y
                           0x8F,                    //       xgdx
                           0x1A, 0x83, 0x00, 0x00,  //       cpd  #0
                           0x26, 0xEE,              //       bne  loop
                           0x20, 0xFE,              //       bra  *
                       });
  cpu::Core core(Model::m68hc11, *memory);
  runUntil(core, 0x0119);
  EXPECT_EQ(std::string(memory->bytes.begin() + 0x4B, memory->bytes.begin() + 0x50), "12345");
  EXPECT_EQ(core.registers().y, 0x004B);
}

}  // namespace
