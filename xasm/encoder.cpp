/*
 * Turns one scanned line into bytes. An instruction's available forms decide how its operand is
 * read: inherent and relative forms settle it at once, bit operations have their own operand
 * parser, and the rest are sorted by the look of the operand text into immediate, indexed or
 * address. The chosen row supplies the opcode, the evaluator the operand values, and the sink
 * takes the bytes in order. Both passes follow the same path, so the size chosen for an
 * instruction must come out equal in each or the labels after it would move.
 */
#include "xasm/encoder.h"

#include <string>

#include "char_classes.h"
#include "messages.h"

namespace xasm {

namespace {

std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

char at(std::string_view text, std::size_t pos) { return pos < text.size() ? text[pos] : '\0'; }

// Without a Y register in the CPU, `y` is an ordinary symbol name.
bool isIndexLetter(char c, bool hasIndexY) {
  return c == 'x' || c == 'X' || (hasIndexY && (c == 'y' || c == 'Y'));
}

// An index register alone as a whole word at the start of the operand.
bool startsWithIndexRegister(std::string_view operand, bool hasIndexY) {
  return isIndexLetter(at(operand, 0), hasIndexY) && isWordEnd(at(operand, 1));
}

// Between the operands of the bit instructions: blanks, a comma, or both.
void skipOperandSeparator(Cursor& cursor) {
  while (isBlank(cursor.peek())) cursor.advance();
  // At most one comma is taken, so a second one is left for the evaluator to read.
  if (cursor.peek() == ',') cursor.advance();
  while (isBlank(cursor.peek())) cursor.advance();
}

bool endsOperand(char c) { return c == ',' || isFieldDelimiter(c); }

}  // namespace

AddressingMode chooseMode(std::string_view operand, bool hasIndexY) {
  if (at(operand, 0) == '#') return AddressingMode::immediate;
  // `x` alone is indexed, but `x+1` is an address computed from a symbol named x. A longer name
  // such as `xtal` is not a whole word and goes on to the scan below.
  if (startsWithIndexRegister(operand, hasIndexY)) {
    return isFieldDelimiter(at(operand, 1)) ? AddressingMode::indexed : AddressingMode::address;
  }
  // The scan stops at the first delimiter, so a comma in a trailing comment, as in `$10 one, two`,
  // does not make the operand indexed.
  for (const char c : operand) {
    if (isFieldDelimiter(c)) break;
    if (c == ',') return AddressingMode::indexed;
  }
  return AddressingMode::address;
}

bool Encoder::isIndexRegister(char c) const { return isIndexLetter(c, instructions_.info().hasIndexY); }

// 'y' when the operand names the Y register and the CPU has one, else 'x'.
char Encoder::indexRegisterOf(std::string_view operand) const {
  char named = at(operand, 0);
  if (!startsWithIndexRegister(operand, instructions_.info().hasIndexY)) {
    // Looks at the character after the first comma: `5,y` gives y where the CPU has it. Anything
    // that is not an index register falls back to x, and encodeIndexed then warns.
    const std::size_t comma = operand.find(',');
    named = comma == std::string_view::npos ? 'x' : at(operand, comma + 1);
  }
  return isIndexRegister(named) && toLower(named) == 'y' ? 'y' : 'x';
}

void Encoder::defineLabel(const SourceLine& line) {
  if (!line.label.empty()) {
    symbols_.define(line.label, static_cast<std::int16_t>(state_.locationCounter), state_, diagnostics_);
  }
}

void Encoder::processLine(const SourceLine& line) {
  // Saved before any byte is emitted. `*` in expressions and branch displacements are measured
  // from this address while the location counter moves on.
  state_.lineAddress = state_.locationCounter;
  Cursor cursor{line.operand};
  if (line.mnemonic.empty()) {
    defineLabel(line);
    return;
  }
  if (const Instruction* instruction = instructions_.findInstruction(line.mnemonic)) {
    // Defined before the operand is read, so an instruction that refers to its own label finds it
    // already in pass 1.
    defineLabel(line);
    encode(*instruction, line.operand, cursor);
    if (state_.cycleCounting) state_.cycleTotal += static_cast<std::uint32_t>(state_.lineCycles);
    return;
  }
  // No label is defined here, because the directive code does that itself and `equ` gives the
  // label another value.
  if (const Directive* directive = instructions_.findDirective(line.mnemonic)) {
    directives_.run(directive->code, line, cursor);
    return;
  }
  // The label is kept despite the bad mnemonic, so that lines referring to it do not fail as well.
  defineLabel(line);
  diagnostics_.error(msg::unrecognizedMnemonic);
}

void Encoder::emitOpcode(const InstructionRow& row) {
  for (std::uint8_t i = 0; i < row.opcode.count; ++i) sink_.emitByte(row.opcode.bytes[i]);
  if (state_.cycleCounting) state_.lineCycles = instructions_.cycles(row);
}

void Encoder::encode(const Instruction& instruction, std::string_view operand, Cursor& cursor) {
  // The operand field of an inherent instruction is a comment.
  if (const InstructionRow* row = instruction.form(Mode::inh)) return emitOpcode(*row);
  if (const InstructionRow* row = instruction.form(Mode::rel)) return encodeBranch(*row, cursor);
  if (instruction.form(Mode::bitDir) != nullptr || instruction.form(Mode::bitBranchDir) != nullptr)
    return encodeBitOperation(instruction, cursor);

  warnIfAccumulatorOperand(instruction, operand);
  const AddressingMode mode = chooseMode(operand, instructions_.info().hasIndexY);
  if (mode == AddressingMode::indexed) return encodeIndexed(instruction, operand, cursor);
  if (mode == AddressingMode::immediate) {
    // The 8-bit form is preferred; the 16-bit one is used when there is no other immediate form.
    const InstructionRow* row = instruction.form(Mode::imm8);
    if (row == nullptr) row = instruction.form(Mode::imm16);
    if (row != nullptr) return encodeImmediate(*row, cursor);
    if (instruction.form(Mode::dir) != nullptr) {
      diagnostics_.error(msg::immediateIllegal);
      return;
    }
    // An instruction with neither an immediate nor a direct form (jmp, clr)
    // takes `#5` as the address 5: the term reader skips the `#`.
  }
  encodeAddress(instruction, cursor);
}

// Old sources write `asl a` for `asla`; read as written it is a memory
// instruction on a symbol named A, silently wrong where one is defined.
void Encoder::warnIfAccumulatorOperand(const Instruction& instruction, std::string_view operand) {
  // The second character must end the field, so `a` or `a ;text` is examined while `a,x` and `abc`
  // are not.
  if (operand.empty() || !isFieldDelimiter(at(operand, 1))) return;
  const char accumulator = toLower(operand[0]);
  if (accumulator != 'a' && accumulator != 'b') return;
  // For `asl` and `a` this builds `asla`, and the warning is given only if that is an inherent
  // instruction in the table. The line is still encoded as written.
  const std::string accumulatorForm = std::string(instruction.name) + accumulator;
  const Instruction* form = instructions_.findInstruction(accumulatorForm);
  if (form == nullptr || form->form(Mode::inh) == nullptr) return;
  std::string message(msg::accumulatorOperand);
  message += operand[0];
  message += msg::accumulatorOperandHint;
  message += accumulatorForm;
  diagnostics_.warning(message);
}

void Encoder::encodeImmediate(const InstructionRow& row, Cursor& cursor) {
  cursor.advance();  // the '#'
  emitOpcode(row);
  evaluator_.evaluate(cursor);
  const auto value = static_cast<std::uint16_t>(evaluator_.result());
  if (row.mode == Mode::imm16)
    sink_.emitWord(value);
  else
    sink_.emitByte(lowByte(value));
}

// Direct when the instruction has that form and the address fits in a byte
// (or `<` forces it), unless a forward reference or `>` forces extended.
void Encoder::encodeAddress(const Instruction& instruction, Cursor& cursor) {
  evaluator_.evaluate(cursor);
  // The result is signed, so $FF00 arrives as -256 and fails the direct range test, while $80
  // passes it.
  const int address = evaluator_.result();
  const InstructionRow* direct = instruction.form(Mode::dir);
  const InstructionRow* extended = instruction.form(Mode::ext);
  const bool fitsDirect =
      !evaluator_.forceExtended() && (evaluator_.forceDirect() || (address >= 0 && address <= 0xFF));
  // An instruction with no extended form takes the direct one whatever the address, keeping its
  // low byte.
  if (direct != nullptr && (fitsDirect || extended == nullptr)) {
    emitOpcode(*direct);
    sink_.emitByte(lowByte(address));
  } else if (extended != nullptr) {
    emitOpcode(*extended);
    sink_.emitWord(static_cast<std::uint16_t>(address));
  } else {
    fatal(msg::mnemonicTable);
  }
}

void Encoder::encodeIndexed(const Instruction& instruction, std::string_view operand, Cursor& cursor) {
  // The same register selects the row here and is then expected in the operand text below.
  const char named = indexRegisterOf(operand);
  const InstructionRow* row = instruction.form(named == 'y' ? Mode::idy : Mode::idx);
  if (row == nullptr) fatal(msg::mnemonicTable);
  const auto isNamedRegister = [named](char c) { return toLower(c) == named; };
  emitOpcode(*row);
  int offset = 0;
  // Covers `x` and `,x`, where no offset is written and 0 is used.
  if (cursor.peek() == ',' || startsWithIndexRegister(operand, instructions_.info().hasIndexY)) {
    if (cursor.peek() == ',') cursor.advance();
    if (!isNamedRegister(cursor.peek())) diagnostics_.warning(msg::indexedAssumed);
  } else {
    evaluator_.evaluate(cursor);
    offset = evaluator_.result();
    // After the offset the cursor must stand on the comma with the register next. If not, the
    // warning is given but the instruction is still encoded as indexed.
    if (cursor.peek() != ',' || !isNamedRegister(cursor.peek(1))) diagnostics_.warning(msg::indexedAssumed);
  }
  // The low byte is emitted regardless: `-1,x` warns and stores $FF.
  if (offset < 0 || offset > 0xFF) diagnostics_.warning(msg::offsetTruncated);
  sink_.emitByte(lowByte(offset));
}

int Encoder::branchDisplacement(const InstructionRow& row, Cursor& cursor) {
  // The displacement counts from the end of the instruction, so minus its length leads back to its
  // start. It stands in when there is no usable target; for a two-byte branch it is -2, stored as
  // $FE.
  const int toItself = -row.length();
  int displacement = toItself;
  // A two-byte branch at $0100 to $0110 gives $0110 - $0102 = 14. From $FFF0 to $0005 the
  // subtraction wraps and gives 19.
  if (evaluator_.evaluate(cursor)) {
    // 16-bit arithmetic, so a branch may wrap around the address space.
    displacement = static_cast<std::int16_t>(
        static_cast<std::uint16_t>(evaluator_.result() - (state_.lineAddress + row.length())));
  }
  // Checked in pass 2 only, because in pass 1 a symbol not yet defined reads as 0 and would look
  // far out of range.
  if (state_.pass == 2 && (displacement > 127 || displacement < -128)) {
    diagnostics_.error(msg::branchOutOfRange);
    displacement = toItself;
  }
  return displacement;
}

void Encoder::encodeBranch(const InstructionRow& row, Cursor& cursor) {
  const int displacement = branchDisplacement(row, cursor);
  emitOpcode(row);
  sink_.emitByte(lowByte(displacement));
}

// bset/bclr address mask and brset/brclr address mask target, the address
// direct or an offset from X or Y, the operands separated by blanks or a
// comma: `bset $10,$01`, `bclr 5,x $80`, `brset 0,y #1 loop`.
void Encoder::encodeBitOperation(const Instruction& instruction, Cursor& cursor) {
  char named = 0;  // the index register, 0 for a direct address
  int address = 0;
  // A register with no offset before it; the address stays 0.
  if (isIndexRegister(cursor.peek()) && endsOperand(cursor.peek(1))) {
    named = toLower(cursor.peek());
    cursor.advance();
  } else if (cursor.peek() == ',') {
    // `,x` also means offset 0. If no register follows the comma, X is assumed with a warning and
    // the text is left to be read as the mask.
    cursor.advance();
    named = isIndexRegister(cursor.peek()) ? toLower(cursor.peek()) : 'x';
    if (isIndexRegister(cursor.peek()))
      cursor.advance();
    else
      diagnostics_.warning(msg::indexedAssumed);
  } else {
    evaluator_.evaluate(cursor);
    address = evaluator_.result();
    // The register must be a whole operand: `$10,x $80` is indexed, but in `$10,xmask` the comma
    // separates a direct address from a mask symbol.
    if (cursor.peek() == ',' && isIndexRegister(cursor.peek(1)) && endsOperand(cursor.peek(2))) {
      named = toLower(cursor.peek(1));
      cursor.advance();
      cursor.advance();
    }
  }
  const bool branches = instruction.form(Mode::bitBranchDir) != nullptr;
  // From here `named` alone picks the form, with a second set of modes for the instructions that
  // also branch.
  Mode mode = named == 0 ? Mode::bitDir : named == 'x' ? Mode::bitIdx : Mode::bitIdy;
  if (branches) {
    mode = named == 0 ? Mode::bitBranchDir : named == 'x' ? Mode::bitBranchIdx : Mode::bitBranchIdy;
  }
  const InstructionRow* row = instruction.form(mode);
  if (row == nullptr) fatal(msg::mnemonicTable);

  skipOperandSeparator(cursor);
  // The address is already in its own variable, since this call overwrites the evaluator's result.
  evaluator_.evaluate(cursor);
  const int mask = evaluator_.result();
  int displacement = 0;
  if (branches) {
    skipOperandSeparator(cursor);
    // The row is passed so that the displacement counts from the end of the whole instruction,
    // including the address and mask bytes.
    displacement = branchDisplacement(*row, cursor);
  }
  emitOpcode(*row);
  if (address < 0 || address > 0xFF) diagnostics_.warning(msg::offsetTruncated);
  sink_.emitByte(lowByte(address));
  // Only values above $FF warn; a complemented mask such as -2 passes and gives $FE.
  if (mask > 0xFF) diagnostics_.warning(msg::byteTruncated);
  sink_.emitByte(lowByte(mask));
  if (branches) sink_.emitByte(lowByte(displacement));
}

}  // namespace xasm
