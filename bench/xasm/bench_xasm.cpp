// The assembler core alone, in process: generated programs of 20 000 and
// 200 000 lines held in memory, listing, cycle counting, symbol table and
// cross reference on, output counted and discarded. No file is read or
// written and no process is started, so this is not the program's speed:
// bench_xasm_vs_gnu_as measures the xasm program end to end against GNU as.
// Reports lines per second and the peak resident memory after each size.
//
// The program has sequential labels (the worst order for an unbalanced
// tree), a few symbols used thousands of times (long reference lists), a
// forward reference per block and every addressing mode.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ostream>
#include <streambuf>
#include <string>

#include "xasm/assembler.h"

namespace {

// A stream buffer that only counts what is written to it.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  int_type overflow(int_type c) override {
    ++count;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

constexpr int linesPerBlock = 10;

std::string generateProgram(int lines) {
  std::string text =
      "cnt     equ   5\n"
      "ptr     equ   $80\n"
      "far     equ   $2000\n";
  for (int block = 0; block * linesPerBlock + 3 < lines; ++block) {
    const std::string label = "L" + std::to_string(1000000 + block);
    if (block % 2000 == 0) text += "        org   $0100\n";
    text += label + "a ldaa  #cnt\n";
    text += "        staa  ptr\n";
    text += label + "b ldab  far\n";
    text += "        adda  2,x\n";
    text += label + "c ldx   #far\n";
    text += "        bne   " + label + "a\n";
    text += label + "d inca\n";
    text += "        jsr   sub\n";
    text += label + "e fcb   cnt,ptr\n";
    text += "        clr   0,x\n";
  }
  text += "sub     rts\n";
  return text;
}

long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void coreInProcessNoFileOutput(benchmark::State& state) {
  const std::string source = generateProgram(static_cast<int>(state.range(0)));
  const auto lines = std::count(source.begin(), source.end(), '\n');
  for (auto _ : state) {
    CountingBuffer listingBuffer;
    CountingBuffer objectBuffer;
    std::ostream listing(&listingBuffer);
    std::ostream object(&objectBuffer);
    xasm::Assembler assembler(listing, object, [&](const std::string&) { return source; });
    xasm::AssemblyState& flags = assembler.state();
    flags.listing = true;
    flags.cycleCounting = true;
    flags.symbolTable = true;
    flags.crossReference = true;
    assembler.run({"bench.asm"});
    if (flags.errorCount != 0) state.SkipWithError("the generated program has errors");
    benchmark::DoNotOptimize(listingBuffer.count);
  }
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
  state.counters["peak_RSS_kB"] = static_cast<double>(peakResidentKilobytes());
}

}  // namespace

BENCHMARK(coreInProcessNoFileOutput)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
