// Feeds arbitrary bytes through the whole line pipeline (line reader,
// scanner, evaluator, encoder, directives, listing and object writers) in
// both passes. The first byte chooses the listing, cycle, symbol-table and
// cross-reference options and the CPU (6800, 6801 or 68HC11); the rest is
// the source file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "xasm/assembler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t options = data[0];
  const std::string source(reinterpret_cast<const char*>(data + 1), size - 1);

  std::ostringstream listing;
  std::ostringstream object;
  const auto cpu = static_cast<xasm::Cpu>((options >> 4) % xasm::cpuCount);
  xasm::Assembler assembler(listing, object, [&](const std::string&) { return source; }, cpu);
  xasm::AssemblyState& state = assembler.state();
  state.listing = options & 1;
  state.cycleCounting = options & 2;
  state.symbolTable = options & 4;
  state.crossReference = options & 8;
  try {
    assembler.run({"fuzz.asm"});
  } catch (const xasm::FatalError&) {
    // A fatal message ends a run; it is a valid outcome, not a crash.
  }
  return 0;
}
