// Two passes over the source files as one program. Pass 1 defines the
// symbols and notes forward references; when it found no error, pass 2
// emits the object records and the listing, then the end record, the cycle
// total, the symbol table and the cross reference.
//
// Sources come from a loader, so the same code assembles files from the disk
// or text held in memory (tests, fuzzing).
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "xasm/assembly_state.h"
#include "xasm/byte_sink.h"
#include "xasm/cpu.h"
#include "xasm/diagnostics.h"
#include "xasm/directives.h"
#include "xasm/encoder.h"
#include "xasm/evaluator.h"
#include "xasm/forward_refs.h"
#include "xasm/listing.h"
#include "xasm/s19_writer.h"
#include "xasm/symbol_table.h"

namespace xasm {

// What a loader gives for one source: its bytes, or nothing with the reason
// it could not be read (empty when the loader has none to tell).
struct SourceText {
  SourceText(std::string text) : bytes(std::move(text)) {}
  SourceText(std::optional<std::string> text) : bytes(std::move(text)) {}
  static SourceText unreadable(std::string why) {
    SourceText failed(std::nullopt);
    failed.reason = std::move(why);
    return failed;
  }

  std::optional<std::string> bytes;
  std::string reason;
};

using SourceLoader = std::function<SourceText(const std::string& name)>;

class Assembler {
 public:
  Assembler(std::ostream& out, std::ostream& object, SourceLoader loader, Cpu cpu = Cpu::m6800);

  // The option flags as the command line set them; call before run().
  AssemblyState& state() { return state_; }

  // Assembles `files` and leaves the counts of the last pass run in state().
  void run(const std::vector<std::string>& files);

  // The sources of the last run that could not be read (pass 1's count).
  std::size_t unreadSources() const { return unreadSources_; }

 private:
  void runPass(int pass, const std::vector<std::string>& files);
  void assembleFile(const std::string& text);
  void finishPass2();

  std::ostream& out_;
  SourceLoader loader_;
  std::size_t unreadSources_ = 0;
  AssemblyState state_;
  Diagnostics diagnostics_;
  SymbolTable symbols_;
  ForwardReferences forwardRefs_;
  S19Writer writer_;
  ByteSink sink_;
  Listing listing_;
  Evaluator evaluator_;
  Directives directives_;
  Encoder encoder_;
};

}  // namespace xasm
