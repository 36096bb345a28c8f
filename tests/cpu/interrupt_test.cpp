// Reset, IRQ, NMI, SWI, WAI, RTI, the 68HC11's XIRQ and STOP, and illegal
// opcodes: the stacking order, the vectors (and those a board names), the
// masks, the cycles, and the trap a board takes for an illegal opcode.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cpu_test_support.h"

namespace {

using cpu::Model;
using cpu::StepResult;
using cpu_test::FlatMemory;

// A core with its code at $0100, the stack at $01FF and every vector
// pointing at a handler address of its own ($F0xx for vector $FFxx).
struct Machine {
  // Must stay above core: members are built in this order, and core is given *memory.
  std::unique_ptr<FlatMemory> memory = std::make_unique<FlatMemory>();
  cpu::Core core;

  explicit Machine(Model model, const std::vector<std::uint8_t>& code = {0x01, 0x01, 0x01})
      : core(model, *memory) {
    // Steps through the two-byte vectors from FFD6 until FFFE+2 wraps to 0. FFF8 gets F0F8, so the
    // pc after an interrupt tells which vector was used.
    for (std::uint16_t vector = 0xFFD6; vector != 0; vector = static_cast<std::uint16_t>(vector + 2)) {
      memory->setVector(vector, static_cast<std::uint16_t>(0xF000 | (vector & 0xFF)));
    }
    // Replaces the loop's value for the reset vector, so it has to follow the loop and come before
    // reset(), which loads pc from here.
    memory->setVector(0xFFFE, 0x0100);
    memory->load(0x0100, code);
    core.reset();
    core.registers().sp = 0x01FF;
  }
  cpu::Registers& r() { return core.registers(); }
  std::vector<std::uint8_t> stack(int count) {
    // SP points at the free byte below the stack, so the newest byte is at SP+1. The result runs
    // from there upwards, the reverse of the push order.
    return {memory->bytes.begin() + r().sp + 1, memory->bytes.begin() + r().sp + 1 + count};
  }
};

TEST(Interrupts, ResetLoadsTheVectorAndMasks) {
  Machine m6800(Model::m6800);
  EXPECT_EQ(m6800.r().pc, 0x0100);
  EXPECT_EQ(m6800.r().ccr & 0xD0, 0xD0);
  Machine hc11(Model::m68hc11);
  // Clearing the flags first shows that reset itself sets S, X and I.
  hc11.r().ccr = 0;
  hc11.core.reset();
  EXPECT_EQ(hc11.r().pc, 0x0100);
  EXPECT_EQ(hc11.r().ccr, cpu::kStopDisable | cpu::kXirqMask | cpu::kIrqMask);
}

// From the lowest address up: CCR, B, A, X, (Y,) PC.
TEST(Interrupts, IrqStacksEveryRegisterAndMasksFurtherIrqs) {
  struct Expectation {
    Model model;
    std::uint16_t handler;
    std::vector<std::uint8_t> stacked;
    std::uint64_t cycles;
  };
  const Expectation expectations[] = {
      {Model::m6800, 0xF0F8, {0xC1, 0x78, 0x56, 0x12, 0x34, 0x01, 0x00}, 12},
      {Model::m6801, 0xF0F8, {0xC1, 0x78, 0x56, 0x12, 0x34, 0x01, 0x00}, 12},
      {Model::m68hc11, 0xF0F2, {0x01, 0x78, 0x56, 0x12, 0x34, 0x9A, 0xBC, 0x01, 0x00}, 14},
  };
  for (const Expectation& e : expectations) {
    SCOPED_TRACE(static_cast<int>(e.model));
    Machine m(e.model);
    // This also clears I, which reset had set and which would hold the IRQ off. The 6800 rows
    // expect C1 on the stack for this carry alone, because the two unused bits are stacked as 1.
    m.r() = {.a = 0x56, .b = 0x78, .x = 0x1234, .y = 0x9ABC, .sp = 0x01FF, .pc = 0x0100, .ccr = cpu::kCarry};
    m.core.setIrq(true);
    EXPECT_EQ(m.core.step(), StepResult::executed);
    EXPECT_EQ(m.r().pc, e.handler);
    // Seven bytes leave SP at 01F8; the 68HC11 stacks Y as well, so nine leave it at 01F6.
    EXPECT_EQ(m.r().sp, 0x01FF - e.stacked.size());
    EXPECT_EQ(m.stack(static_cast<int>(e.stacked.size())), e.stacked);
    EXPECT_TRUE(m.r().ccr & cpu::kIrqMask);
    EXPECT_EQ(m.core.cycles(), e.cycles);
    // The line is still held, but I now masks it: the handler runs.
    m.memory->bytes[e.handler] = 0x01;
    EXPECT_EQ(m.core.step(), StepResult::executed);
    EXPECT_EQ(m.r().pc, e.handler + 1);
  }
}

TEST(Interrupts, MaskedIrqWaitsForCli) {
  Machine m(Model::m6800, {0x01, 0x0E, 0x01});
  m.core.setIrq(true);
  EXPECT_EQ(m.core.step(), StepResult::executed);  // NOP, masked since reset
  EXPECT_EQ(m.core.step(), StepResult::executed);  // CLI
  EXPECT_EQ(m.r().pc, 0x0102);
  EXPECT_EQ(m.core.step(), StepResult::executed);
  EXPECT_EQ(m.r().pc, 0xF0F8);
  m.core.setIrq(false);
}

TEST(Interrupts, NmiIsAnEdgeThatIgnoresTheMask) {
  Machine m(Model::m6801);
  m.core.nmi();
  EXPECT_EQ(m.core.step(), StepResult::executed);
  EXPECT_EQ(m.r().pc, 0xF0FC);
  m.memory->bytes[0xF0FC] = 0x01;
  EXPECT_EQ(m.core.step(), StepResult::executed);  // taken once only
  EXPECT_EQ(m.r().pc, 0xF0FD);
}

TEST(Interrupts, SwiThenRtiRestoresEverything) {
  for (Model model : {Model::m6800, Model::m68hc11}) {
    SCOPED_TRACE(static_cast<int>(model));
    Machine m(model, {0x3F, 0x01});
    // SWI has its own vector, FFFA on the 6800 and FFF6 on the 68HC11.
    const std::uint16_t handler = model == Model::m6800 ? 0xF0FA : 0xF0F6;
    m.memory->load(handler, {0x86, 0xEE, 0xCE, 0x00, 0x00, 0x3B});  // ldaa #$EE, ldx #0, rti
    const cpu::Registers before = {
        .a = 0x11, .b = 0x22, .x = 0x3344, .y = 0x5566, .sp = 0x01FF, .pc = 0x0100, .ccr = 0xC5};
    m.r() = before;
    EXPECT_EQ(m.core.step(), StepResult::executed);
    EXPECT_EQ(m.r().pc, handler);
    EXPECT_TRUE(m.r().ccr & cpu::kIrqMask);
    // The handler overwrites A, X and the flags before its RTI, so the old values can only come
    // from the stack. The return address is 0101, just after the one-byte SWI.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m.core.step(), StepResult::executed);
    EXPECT_EQ(m.r().pc, 0x0101);
    EXPECT_EQ(m.r().a, before.a);
    EXPECT_EQ(m.r().b, before.b);
    EXPECT_EQ(m.r().x, before.x);
    EXPECT_EQ(m.r().y, before.y);
    EXPECT_EQ(m.r().sp, before.sp);
    EXPECT_EQ(m.r().ccr, before.ccr);
  }
}

TEST(Interrupts, WaiStacksThenWaitsForAnIrq) {
  Machine m(Model::m6800, {0x0E, 0x3E, 0x01});
  m.r().x = 0x1234;
  EXPECT_EQ(m.core.step(), StepResult::executed);  // CLI
  EXPECT_EQ(m.core.step(), StepResult::waiting);
  EXPECT_EQ(m.r().sp, 0x01F8);
  EXPECT_EQ(m.stack(7), (std::vector<std::uint8_t>{0xC0, 0x00, 0x00, 0x12, 0x34, 0x01, 0x02}));
  const std::uint64_t stacked = m.core.cycles();
  // CLI takes 2 cycles and WAI 9. The wake-up below adds 3, so stacking and vectoring together
  // cost the same 12 as a plain IRQ.
  EXPECT_EQ(stacked, 2u + 9u);
  EXPECT_EQ(m.core.step(), StepResult::waiting);
  EXPECT_EQ(m.core.cycles(), stacked) << "waiting costs no cycles";
  m.core.setIrq(true);
  EXPECT_EQ(m.core.step(), StepResult::executed);
  EXPECT_EQ(m.r().pc, 0xF0F8);
  EXPECT_EQ(m.r().sp, 0x01F8) << "nothing stacked twice";
  EXPECT_TRUE(m.r().ccr & cpu::kIrqMask);
  EXPECT_EQ(m.core.cycles(), stacked + 3);
}

TEST(Interrupts, WaiWithIMaskedOnlyWakesForNmi) {
  Machine m(Model::m6800, {0x3E});
  EXPECT_EQ(m.core.step(), StepResult::waiting);
  m.core.setIrq(true);
  EXPECT_EQ(m.core.step(), StepResult::waiting);
  m.core.nmi();
  EXPECT_EQ(m.core.step(), StepResult::executed);
  EXPECT_EQ(m.r().pc, 0xF0FC);
}

TEST(Interrupts, XirqIsMaskedByXUntilSoftwareClearsIt) {
  // tap (A = 0: clears X and I), nop
  Machine m(Model::m68hc11, {0x06, 0x01});
  m.core.setXirq(true);
  EXPECT_EQ(m.core.step(), StepResult::executed);  // masked since reset: TAP runs
  EXPECT_EQ(m.r().ccr & cpu::kXirqMask, 0);
  // X is clear now and the line is still held, so this step enters the handler instead of running
  // the NOP.
  EXPECT_EQ(m.core.step(), StepResult::executed);
  EXPECT_EQ(m.r().pc, 0xF0F4);
  // Entry sets both masks, so neither an XIRQ nor an IRQ can break into the handler. The copy on
  // the stack keeps X clear.
  EXPECT_EQ(m.r().ccr & (cpu::kXirqMask | cpu::kIrqMask), cpu::kXirqMask | cpu::kIrqMask);
  EXPECT_EQ(m.stack(1)[0] & cpu::kXirqMask, 0);
  // RTI brings back the stacked X = 0.
  m.core.setXirq(false);
  m.memory->bytes[0xF0F4] = 0x3B;
  EXPECT_EQ(m.core.step(), StepResult::executed);
  EXPECT_EQ(m.r().pc, 0x0101);
  EXPECT_EQ(m.r().ccr & cpu::kXirqMask, 0);
}

TEST(Interrupts, XirqOutranksIrq) {
  Machine m(Model::m68hc11);
  // Both masks must be open, or the order of the two requests would not be tested.
  m.r().ccr = 0;
  m.core.setIrq(true);
  m.core.setXirq(true);
  EXPECT_EQ(m.core.step(), StepResult::executed);
  EXPECT_EQ(m.r().pc, 0xF0F4);
}

TEST(Interrupts, StopWaitsForAnInterrupt) {
  // With I clear an IRQ ends STOP and is served.
  Machine served(Model::m68hc11, {0xCF, 0x01});
  // This clears S as well as I. With S set, as it is after reset, STOP would act as a NOP.
  served.r().ccr = 0;
  EXPECT_EQ(served.core.step(), StepResult::stopped);
  EXPECT_EQ(served.core.step(), StepResult::stopped);
  served.core.setIrq(true);
  EXPECT_EQ(served.core.step(), StepResult::executed);
  EXPECT_EQ(served.r().pc, 0xF0F2);

  // A masked XIRQ ends STOP and the program goes on after it.
  Machine resumed(Model::m68hc11, {0xCF, 0x01});
  resumed.r().ccr = cpu::kXirqMask | cpu::kIrqMask;
  EXPECT_EQ(resumed.core.step(), StepResult::stopped);
  resumed.core.setIrq(true);
  EXPECT_EQ(resumed.core.step(), StepResult::stopped) << "IRQ is masked";
  resumed.core.setXirq(true);
  EXPECT_EQ(resumed.core.step(), StepResult::executed);
  // The waking step also runs the NOP at 0101, which is why pc is 0102 and not the XIRQ handler.
  EXPECT_EQ(resumed.r().pc, 0x0102);
}

// A board may end WAI or STOP itself (its monitor's G): the program goes on
// after the instruction with the registers as they were, WAI's stacking kept.
TEST(Interrupts, ResumeEndsWaiAndStopWithoutAnInterrupt) {
  struct Halt {
    Model model;
    std::uint8_t opcode;
    StepResult result;
  };
  const Halt cases[] = {{Model::m6800, 0x3E, StepResult::waiting},
                        {Model::m68hc11, 0xCF, StepResult::stopped}};
  for (const Halt& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.opcode));
    Machine m(c.model, {c.opcode, 0x01});
    m.r().ccr = 0;
    EXPECT_FALSE(m.core.halted());
    EXPECT_EQ(m.core.step(), c.result);
    EXPECT_TRUE(m.core.halted());
    // A copy is needed, since r() returns a reference that would follow the changes.
    const cpu::Registers held = m.r();
    m.core.resume();
    EXPECT_FALSE(m.core.halted());
    // resume() itself moves nothing. For WAI the equal SP means that the seven stacked bytes stay
    // there; the NOP runs in the next step.
    EXPECT_EQ(m.r().pc, held.pc);
    EXPECT_EQ(m.r().sp, held.sp);
    EXPECT_EQ(m.r().ccr, held.ccr);
    EXPECT_EQ(m.core.step(), StepResult::executed);
    EXPECT_EQ(m.r().pc, 0x0102);
  }
}

TEST(Interrupts, IllegalOpcodesStopWithoutSideEffects) {
  struct Illegal {
    Model model;
    std::vector<std::uint8_t> code;
  };
  // Several of these bytes are instructions on another model: 04 and CC on the 6801, 8F and CF on
  // the 68HC11. The last three rows are a prefix followed by a byte that has no meaning after it.
  const Illegal cases[] = {
      {Model::m6800, {0x02}},         {Model::m6800, {0x87}},         {Model::m6800, {0x04}},
      {Model::m6800, {0xCC}},         {Model::m6801, {0x18}},         {Model::m6801, {0x8F}},
      {Model::m6801, {0xCF}},         {Model::m68hc11, {0x41}},       {Model::m68hc11, {0x00}},
      {Model::m68hc11, {0x18, 0x00}}, {Model::m68hc11, {0x1A, 0x01}}, {Model::m68hc11, {0xCD, 0x86}},
  };
  for (const Illegal& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.model));
    // The last byte is traced because it tells the prefixed rows apart from the plain ones.
    SCOPED_TRACE(static_cast<int>(c.code.back()));
    Machine m(c.model, c.code);
    const cpu::Registers before = m.r();
    EXPECT_EQ(m.core.step(), StepResult::illegalOpcode);
    // For a prefixed opcode this is the address of the prefix, not of the byte after it. With pc,
    // SP, flags and cycles unchanged, the machine still shows the state before the instruction.
    EXPECT_EQ(m.core.illegalAddress(), 0x0100);
    EXPECT_EQ(m.r().pc, before.pc);
    EXPECT_EQ(m.r().sp, before.sp);
    EXPECT_EQ(m.r().ccr, before.ccr);
    EXPECT_EQ(m.core.cycles(), 0u);
  }
}

// The board arbitrates the 68HC11's on-chip sources and names the winner's
// vector; the I mask still decides when it is taken.
TEST(Interrupts, IrqGoesThroughTheVectorTheBoardNames) {
  struct Case {
    std::uint16_t vector;
    std::uint16_t handler;
  };
  constexpr Case kCases[] = {{0, 0xF0F2}, {0xFFD6, 0xF0D6}, {0xFFF0, 0xF0F0}};
  for (const Case& c : kCases) {
    Machine m(Model::m68hc11);
    m.r().ccr = 0;
    m.core.setIrq(true, c.vector);
    EXPECT_EQ(m.core.step(), StepResult::executed);
    EXPECT_EQ(m.r().pc, c.handler) << c.vector;
  }
}

TEST(Interrupts, TrapStacksPcAtTheOpcodeAndResetThroughTakesAnotherVector) {
  Machine m(Model::m68hc11, {0x18, 0x41});
  ASSERT_EQ(m.core.step(), StepResult::illegalOpcode);
  m.r().ccr = 0;
  m.core.trap(0xFFF8);
  EXPECT_EQ(m.r().pc, 0xF0F8);
  EXPECT_EQ(m.stack(9), (std::vector<std::uint8_t>{0x00, 0, 0, 0, 0, 0, 0, 0x01, 0x00}));
  EXPECT_EQ(m.r().ccr & cpu::kIrqMask, cpu::kIrqMask);
  EXPECT_EQ(m.core.cycles(), 14u) << "what SWI costs";

  m.core.addCycles(100);
  m.core.resetThrough(0xFFFA);
  EXPECT_EQ(m.r().pc, 0xF0FA);
  EXPECT_EQ(m.r().ccr & (cpu::kXirqMask | cpu::kIrqMask), cpu::kXirqMask | cpu::kIrqMask);
  EXPECT_EQ(m.core.cycles(), 114u) << "time goes on through a reset";
}

}  // namespace
