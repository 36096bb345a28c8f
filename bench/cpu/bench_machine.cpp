// Instructions per second of the 68HC11 board as boardsim runs it under
// its own firmware, with the on-chip timer and SCI at work: the checksum
// loop of bench_cpu.cpp, interrupted by the real-time interrupt (every
// 8192 cycles, which sends a character through the SCI at 9600 baud) and
// by OC2 (every 1000 cycles). The board's bus lays the register block over
// the memory, so this is the cost a user's program sees.
//
// Machine::run counts cycles, not instructions; the figure converts them
// with the loop's own ratio (1288 instructions in 5151 cycles a pass), the
// handlers being a few percent of the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

#include "boardsim/machine.h"

namespace {

constexpr double kInstructionsPerCycle = 1288.0 / 5151.0;
constexpr std::uint64_t kSliceCycles = 4'000'000;

void load(boardsim::Machine& machine, std::uint16_t address, std::initializer_list<std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) machine.memory()[address++] = byte;
}

void vector(boardsim::Machine& machine, std::uint16_t at, std::uint16_t target) {
  machine.memory()[at] = static_cast<std::uint8_t>(target >> 8);
  machine.memory()[at + 1] = static_cast<std::uint8_t>(target);
}

void firmware68hc11(benchmark::State& state) {
  boardsim::Machine machine(boardsim::personality(boardsim::BoardKind::m68hc11),
                            boardsim::MachineMode::firmware);
  load(machine, 0xE000,
       {
           0x8E, 0x01, 0xFF,  // LDS  #$01FF
           0x86, 0x40,        // LDAA #$40
           0xB7, 0x10, 0x24,  // STAA TMSK2   RTI interrupts
           0xB7, 0x10, 0x22,  // STAA TMSK1   OC2 interrupts
           0x86, 0x30,        // LDAA #$30
           0xB7, 0x10, 0x2B,  // STAA BAUD
           0x86, 0x08,        // LDAA #$08
           0xB7, 0x10, 0x2D,  // STAA SCCR2   TE
           0x0E,              // CLI
           0x7E, 0x01, 0x00,  // JMP  $0100
       });
  load(machine, 0xE100,
       {
           0x86, 0x40,        // RTI: LDAA #$40
           0xB7, 0x10, 0x25,  //      STAA TFLG2
           0x86, 0x2E,        //      LDAA #'.'
           0xB7, 0x10, 0x2F,  //      STAA SCDR
           0x3B,              //      RTI
       });
  load(machine, 0xE200,
       {
           0xFC, 0x10, 0x18,  // OC2: LDD  TOC2
           0xC3, 0x03, 0xE8,  //      ADDD #1000
           0xFD, 0x10, 0x18,  //      STD  TOC2
           0x86, 0x40,        //      LDAA #$40
           0xB7, 0x10, 0x23,  //      STAA TFLG1
           0x3B,              //      RTI
       });
  load(machine, 0x0100,
       {
           0x18, 0xCE, 0x20, 0x00,  // start: ldy  #$2000
           0xCE, 0x00, 0x00,        //        ldx  #0
           0x18, 0xE6, 0x00,        // loop:  ldab 0,y
           0x3A,                    //        abx
           0x18, 0x08,              //        iny
           0x18, 0x8C, 0x21, 0x00,  //        cpy  #$2100
           0x26, 0xF4,              //        bne  loop
           0xDF, 0x40,              //        stx  $40
           0xDC, 0x40,              //        ldd  $40
           0x04,                    //        lsrd
           0xDD, 0x42,              //        std  $42
           0x13, 0x43, 0x01, 0x00,  //        brclr $43 #$01 next
           0x20, 0xE0,              // next:  bra  start
       });
  vector(machine, 0xFFFE, 0xE000);
  vector(machine, 0xFFF0, 0xE100);
  vector(machine, 0xFFE6, 0xE200);
  machine.powerOn();
  const std::uint64_t start = machine.cycles();
  for (auto _ : state) {
    if (machine.run(kSliceCycles) != boardsim::Outcome::sliceDone) {
      state.SkipWithError("the program stopped");
      return;
    }
    machine.line().sent.clear();
  }
  const auto cycles = static_cast<double>(machine.cycles() - start);
  state.counters["instructions/s"] =
      benchmark::Counter(cycles * kInstructionsPerCycle, benchmark::Counter::kIsRate);
  state.counters["E-clock_Hz"] = benchmark::Counter(cycles, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(firmware68hc11)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
