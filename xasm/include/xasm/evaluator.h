// The operand expression evaluator.
//
//   expression := [ '<' | '>' ] term { operator term }
//   operator   := + - * / % & | ^        (left to right, no precedence)
//   term       := [-] {#} [-] primary    (one minus at most)
//   primary    := %binary | @octal | $hex | decimal | * | 'c['] | symbol
//
// Numbers, symbols and `*` are values from 0 to 65535; a minus sign makes a
// negative value. The arithmetic is done wider and the result is cut to 16
// bits, so `/` and `%` of addresses give what users write them for
// ($FC19/256 is $FC) while -10/3 is -3. A leading `<` forces the direct form,
// a leading `>` or a forward reference the extended form.
#pragma once

#include <cstdint>

#include "xasm/assembly_state.h"
#include "xasm/cursor.h"
#include "xasm/diagnostics.h"
#include "xasm/forward_refs.h"
#include "xasm/symbol_table.h"

namespace xasm {

// An expression value before it is cut to the 16 bits of the result.
using Value = std::int64_t;

class Evaluator {
 public:
  Evaluator(AssemblyState& state, SymbolTable& symbols, ForwardReferences& forwardRefs,
            Diagnostics& diagnostics)
      : state_(state), symbols_(symbols), forwardRefs_(forwardRefs), diagnostics_(diagnostics) {}

  // Reads one expression at the cursor and leaves the cursor after it.
  // Answers success; on failure result() is the value computed before the
  // failing point (0 when a term failed).
  bool evaluate(Cursor& cursor);

  std::int16_t result() const { return result_; }
  bool forceDirect() const { return forceDirect_; }
  bool forceExtended() const { return forceExtended_; }

 private:
  bool readTerm(Cursor& cursor, Value& value);
  bool readPrimary(Cursor& cursor, Value& value);
  Value readSymbol(Cursor& cursor);
  Value combine(char op, Value left, Value right);

  AssemblyState& state_;
  SymbolTable& symbols_;
  ForwardReferences& forwardRefs_;
  Diagnostics& diagnostics_;

  std::int16_t result_ = 0;
  bool forceDirect_ = false;
  bool forceExtended_ = false;
};

}  // namespace xasm
