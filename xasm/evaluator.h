// The operand expression evaluator.
//
//   expression := [ '<' | '>' ] term { operator term }
//   operator   := + - * / % & | ^        (left to right, no precedence)
//   term       := [-] {#} [-] primary    (one minus at most)
//   primary    := %binary | @octal | $hex | decimal | * | 'c['] | symbol
//
// Values are signed 16 bits and wrap. A leading `<` forces the direct form,
// a leading `>` or a forward reference the extended form.
#pragma once

#include <cstdint>

#include "xasm/assembly_state.h"
#include "xasm/cursor.h"
#include "xasm/diagnostics.h"
#include "xasm/forward_refs.h"
#include "xasm/symbol_table.h"

namespace xasm {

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
  bool readTerm(Cursor& cursor, std::uint16_t& value);
  bool readPrimary(Cursor& cursor, std::uint16_t& value);
  std::uint16_t readSymbol(Cursor& cursor);
  std::uint16_t combine(char op, std::uint16_t left, std::uint16_t right);

  AssemblyState& state_;
  SymbolTable& symbols_;
  ForwardReferences& forwardRefs_;
  Diagnostics& diagnostics_;

  std::int16_t result_ = 0;
  bool forceDirect_ = false;
  bool forceExtended_ = false;
};

}  // namespace xasm
