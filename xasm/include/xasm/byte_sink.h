// Where every object byte goes: it advances the location counter, and in
// pass 2 it is kept for the listing line (up to 64 per line) and sent to the
// object record buffer.
#pragma once

#include <cstdint>

#include "xasm/assembly_state.h"
#include "xasm/s19_writer.h"

namespace xasm {

class ByteSink {
 public:
  ByteSink(AssemblyState& state, S19Writer& writer) : state_(state), writer_(writer) {}

  void emitByte(std::uint8_t byte);
  void emitWord(std::uint16_t word);  // high byte first

  // Called after the location counter was set (org, rmb) and at the end of
  // each source file.
  void flush() { writer_.flush(state_.locationCounter); }

 private:
  AssemblyState& state_;
  S19Writer& writer_;
};

}  // namespace xasm
