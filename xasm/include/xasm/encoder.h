// The line processor: finds the mnemonic in the CPU's instruction set,
// defines the line's label, chooses the addressing mode from the operand
// text, and emits what the instruction's row for that mode says (opcode
// bytes, then the operand bytes) with the row's cycle count. Directives are
// handed to `Directives`.
#pragma once

#include <string_view>

#include "xasm/assembly_state.h"
#include "xasm/byte_sink.h"
#include "xasm/cursor.h"
#include "xasm/diagnostics.h"
#include "xasm/directives.h"
#include "xasm/evaluator.h"
#include "xasm/instruction_table.h"
#include "xasm/scanner.h"
#include "xasm/symbol_table.h"

namespace xasm {

enum class AddressingMode { immediate, indexed, address };

// The mode as the operand is written: `#` immediate; a lone index register
// (`x`, and `y` when `hasIndexY`), or a `,` before the first field
// delimiter, indexed; anything else an address.
AddressingMode chooseMode(std::string_view operand, bool hasIndexY = false);

class Encoder {
 public:
  Encoder(AssemblyState& state, const InstructionSet& instructions, Evaluator& evaluator,
          SymbolTable& symbols, ByteSink& sink, Directives& directives, Diagnostics& diagnostics)
      : state_(state),
        instructions_(instructions),
        evaluator_(evaluator),
        symbols_(symbols),
        sink_(sink),
        directives_(directives),
        diagnostics_(diagnostics) {}

  void processLine(const SourceLine& line);

 private:
  void defineLabel(const SourceLine& line);
  void encode(const Instruction& instruction, std::string_view operand, Cursor& cursor);
  void emitOpcode(const InstructionRow& row);
  void warnIfAccumulatorOperand(const Instruction& instruction, std::string_view operand);
  void encodeImmediate(const InstructionRow& row, Cursor& cursor);
  void encodeAddress(const Instruction& instruction, Cursor& cursor);
  void encodeIndexed(const Instruction& instruction, std::string_view operand, Cursor& cursor);
  void encodeBranch(const InstructionRow& row, Cursor& cursor);
  void encodeBitOperation(const Instruction& instruction, Cursor& cursor);

  // The displacement from the end of `row`'s instruction to the target the
  // cursor names; a branch to itself when the target cannot be reached.
  int branchDisplacement(const InstructionRow& row, Cursor& cursor);
  bool isIndexRegister(char c) const;
  char indexRegisterOf(std::string_view operand) const;

  AssemblyState& state_;
  const InstructionSet& instructions_;
  Evaluator& evaluator_;
  SymbolTable& symbols_;
  ByteSink& sink_;
  Directives& directives_;
  Diagnostics& diagnostics_;
};

}  // namespace xasm
