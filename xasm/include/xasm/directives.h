// The directives: reserve and fill memory, place constants, set the location
// counter, define symbols by value, switch listing and cycle counting, start
// listing pages and end a source file.
#pragma once

#include "xasm/assembly_state.h"
#include "xasm/byte_sink.h"
#include "xasm/cursor.h"
#include "xasm/diagnostics.h"
#include "xasm/evaluator.h"
#include "xasm/instruction_table.h"
#include "xasm/listing.h"
#include "xasm/scanner.h"
#include "xasm/symbol_table.h"

namespace xasm {

class Directives {
 public:
  Directives(AssemblyState& state, Evaluator& evaluator, SymbolTable& symbols, ByteSink& sink,
             Listing& listing, Diagnostics& diagnostics)
      : state_(state),
        evaluator_(evaluator),
        symbols_(symbols),
        sink_(sink),
        listing_(listing),
        diagnostics_(diagnostics) {}

  // The cursor stands at the start of the operand field; the line address is set.
  void run(DirectiveCode code, const SourceLine& line, Cursor& cursor);

 private:
  void reserve(Cursor& cursor);
  void constants(Cursor& cursor, bool words);
  void characters(std::string_view operand);
  void origin(Cursor& cursor);
  void equate(const SourceLine& line, Cursor& cursor);
  void zeroBlock(Cursor& cursor);
  void fill(Cursor& cursor);
  void options(std::string_view operand);
  void page();
  void end(std::string_view operand, Cursor& cursor);

  // Evaluates a block length; false (with an error for a negative one) when
  // nothing is to be emitted or reserved.
  bool evaluateCount(Cursor& cursor, int& count);
  void emitBlock(std::uint8_t value, int count);

  AssemblyState& state_;
  Evaluator& evaluator_;
  SymbolTable& symbols_;
  ByteSink& sink_;
  Listing& listing_;
  Diagnostics& diagnostics_;
};

}  // namespace xasm
