// The line processor: finds the mnemonic, defines the line's label, chooses
// the addressing mode from the operand text, emits the opcode and operand
// bytes and counts machine cycles. Directives are handed to `Directives`.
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

// The mode as the operand is written: `#` immediate; a lone `x`, or a `,`
// before the first field delimiter, indexed; anything else an address.
AddressingMode chooseMode(std::string_view operand);

class Encoder {
 public:
  Encoder(AssemblyState& state, Evaluator& evaluator, SymbolTable& symbols, ByteSink& sink,
          Directives& directives, Diagnostics& diagnostics)
      : state_(state),
        evaluator_(evaluator),
        symbols_(symbols),
        sink_(sink),
        directives_(directives),
        diagnostics_(diagnostics) {}

  void processLine(const SourceLine& line);

 private:
  void defineLabel(const SourceLine& line);
  void encode(const Mnemonic& entry, std::string_view operand, Cursor& cursor);
  void warnIfAccumulatorOperand(const Mnemonic& entry, std::string_view operand);
  void encodeAddressed(const Mnemonic& entry, AddressingMode mode, std::string_view operand,
                       Cursor& cursor);
  void encodeBranch(const Mnemonic& entry, Cursor& cursor);
  void encodeIndexed(std::uint8_t opcode, std::string_view operand, Cursor& cursor);

  AssemblyState& state_;
  Evaluator& evaluator_;
  SymbolTable& symbols_;
  ByteSink& sink_;
  Directives& directives_;
  Diagnostics& diagnostics_;
};

}  // namespace xasm
