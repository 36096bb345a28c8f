// Instructions per second of the cores on a realistic loop: a checksum over
// a 256-byte buffer with an indexed load, an add with carry, a direct store,
// the index step and compare, a conditional branch, and a subroutine call
// with a push and pull once per pass. The 68HC11 variant walks the buffer
// with Y (prefixed opcodes) and adds D arithmetic and a BRCLR.
//
// The bus is a plain 64 KB array behind the virtual Bus interface, as a
// board's RAM is; the figure therefore includes the cost of that interface.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "cpu/core.h"

namespace {

class Ram final : public cpu::Bus {
 public:
  std::array<std::uint8_t, 65536> bytes{};
  std::uint8_t read(std::uint16_t address) override { return bytes[address]; }
  void write(std::uint16_t address, std::uint8_t value) override { bytes[address] = value; }
};

// At $0100; the buffer is $1000-$10FF.
const std::vector<std::uint8_t> kChecksum6800 = {
    0xCE, 0x10, 0x00,  // start: ldx  #$1000
    0x4F,              //        clra
    0x5F,              //        clrb
    0xAB, 0x00,        // loop:  adda 0,x
    0xC9, 0x00,        //        adcb #0
    0x97, 0x40,        //        staa $40
    0x08,              //        inx
    0x8C, 0x11, 0x00,  //        cpx  #$1100
    0x26, 0xF4,        //        bne  loop
    0xBD, 0x01, 0x16,  //        jsr  sub
    0x20, 0xEA,        //        bra  start
    0x36,              // sub:   psha
    0x96, 0x40,        //        ldaa $40
    0x43,              //        coma
    0x97, 0x41,        //        staa $41
    0x32,              //        pula
    0x39,              //        rts
};

const std::vector<std::uint8_t> kChecksum68hc11 = {
    0x18, 0xCE, 0x10, 0x00,  // start: ldy  #$1000
    0xCE, 0x00, 0x00,        //        ldx  #0
    0x18, 0xE6, 0x00,        // loop:  ldab 0,y
    0x3A,                    //        abx
    0x18, 0x08,              //        iny
    0x18, 0x8C, 0x11, 0x00,  //        cpy  #$1100
    0x26, 0xF4,              //        bne  loop
    0xDF, 0x40,              //        stx  $40
    0xDC, 0x40,              //        ldd  $40
    0x04,                    //        lsrd
    0xDD, 0x42,              //        std  $42
    0x13, 0x43, 0x01, 0x00,  //        brclr $43 #$01 next
    0x20, 0xE0,              // next:  bra  start
};

constexpr int kStepsPerIteration = 1'000'000;

void runLoop(benchmark::State& state, cpu::Model model, const std::vector<std::uint8_t>& program) {
  auto ram = std::make_unique<Ram>();
  for (std::size_t i = 0; i < program.size(); ++i) ram->bytes[0x0100 + i] = program[i];
  for (int i = 0; i < 256; ++i) ram->bytes[0x1000 + i] = static_cast<std::uint8_t>(i * 7);
  ram->bytes[0xFFFE] = 0x01;
  ram->bytes[0xFFFF] = 0x00;
  cpu::Core core(model, *ram);
  core.reset();
  core.registers().sp = 0x01FF;
  for (auto _ : state) {
    for (int i = 0; i < kStepsPerIteration; ++i) {
      if (core.step() != cpu::StepResult::executed) [[unlikely]] {
        state.SkipWithError("the loop left the program");
        return;
      }
    }
  }
  const double instructions = static_cast<double>(state.iterations()) * kStepsPerIteration;
  state.counters["instructions/s"] = benchmark::Counter(instructions, benchmark::Counter::kIsRate);
  state.counters["E-clock_Hz"] =
      benchmark::Counter(static_cast<double>(core.cycles()), benchmark::Counter::kIsRate);
}

void checksum6800(benchmark::State& state) { runLoop(state, cpu::Model::m6800, kChecksum6800); }
void checksum6801(benchmark::State& state) { runLoop(state, cpu::Model::m6801, kChecksum6800); }
void checksum68hc11(benchmark::State& state) { runLoop(state, cpu::Model::m68hc11, kChecksum68hc11); }

}  // namespace

BENCHMARK(checksum6800)->Unit(benchmark::kMillisecond);
BENCHMARK(checksum6801)->Unit(benchmark::kMillisecond);
BENCHMARK(checksum68hc11)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
