#include "xasm/encoder.h"

#include <string>

#include "xasm/char_classes.h"
#include "xasm/messages.h"

namespace xasm {

namespace {

// Opcode offsets from the base (immediate or indexed) opcode.
constexpr std::uint8_t directOffset = 0x10;
constexpr std::uint8_t indexedOffset = 0x20;
constexpr std::uint8_t extendedOffset = 0x30;
constexpr std::uint8_t jsrOpcode = 0x8D;

std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// `x` or `X` alone as a whole word at the start of the operand.
bool startsWithIndexRegister(std::string_view operand) {
  return !operand.empty() && isIndexRegister(operand[0]) &&
         isWordEnd(operand.size() > 1 ? operand[1] : '\0');
}

}  // namespace

AddressingMode chooseMode(std::string_view operand) {
  if (!operand.empty() && operand[0] == '#') return AddressingMode::immediate;
  if (startsWithIndexRegister(operand)) {
    return isFieldDelimiter(operand.size() > 1 ? operand[1] : '\0') ? AddressingMode::indexed
                                                                    : AddressingMode::address;
  }
  for (const char c : operand) {
    if (isFieldDelimiter(c)) break;
    if (c == ',') return AddressingMode::indexed;
  }
  return AddressingMode::address;
}

void Encoder::defineLabel(const SourceLine& line) {
  if (!line.label.empty()) {
    symbols_.define(line.label, static_cast<std::int16_t>(state_.locationCounter), state_,
                    diagnostics_);
  }
}

void Encoder::processLine(const SourceLine& line) {
  state_.lineAddress = state_.locationCounter;
  Cursor cursor{line.operand};
  if (line.mnemonic.empty()) {
    defineLabel(line);
    return;
  }
  const Mnemonic* entry = findMnemonic(line.mnemonic);
  if (entry == nullptr) {
    defineLabel(line);
    diagnostics_.error(msg::unrecognizedMnemonic);
    return;
  }
  if (entry->operandClass == OperandClass::directive) {
    directives_.run(static_cast<DirectiveCode>(entry->opcode), line, cursor);
    return;
  }
  defineLabel(line);
  if (state_.cycleCounting) state_.lineCycles = entry->cycles;
  encode(*entry, line.operand, cursor);
  if (state_.cycleCounting) state_.cycleTotal += static_cast<std::uint32_t>(state_.lineCycles);
}

void Encoder::encode(const Mnemonic& entry, std::string_view operand, Cursor& cursor) {
  const AddressingMode mode = chooseMode(operand);
  switch (entry.operandClass) {
    case OperandClass::inherent: sink_.emitByte(entry.opcode); return;
    case OperandClass::relative: encodeBranch(entry, cursor); return;
    case OperandClass::memoryOnly:
      warnIfAccumulatorOperand(entry, operand);
      if (mode == AddressingMode::indexed) {
        state_.lineCycles += 1;
        encodeIndexed(entry.opcode, operand, cursor);
      } else {
        evaluator_.evaluate(cursor);
        sink_.emitByte(entry.opcode + directOffset);
        sink_.emitWord(static_cast<std::uint16_t>(evaluator_.result()));
      }
      return;
    case OperandClass::general:
    case OperandClass::noImmediate:
    case OperandClass::wordImmediate: encodeAddressed(entry, mode, operand, cursor); return;
    case OperandClass::directive: break;
  }
  fatal(msg::mnemonicTable);
}

// Old sources write `asl a` for `asla`; read as written it is a memory
// instruction on a symbol named A, silently wrong where one is defined.
void Encoder::warnIfAccumulatorOperand(const Mnemonic& entry, std::string_view operand) {
  if (operand.empty() || !isFieldDelimiter(operand.size() > 1 ? operand[1] : '\0')) return;
  const char accumulator = toLower(operand[0]);
  if (accumulator != 'a' && accumulator != 'b') return;
  const std::string accumulatorForm = std::string(entry.name) + accumulator;
  const Mnemonic* form = findMnemonic(accumulatorForm);
  if (form == nullptr || form->operandClass != OperandClass::inherent) return;
  std::string message(msg::accumulatorOperand);
  message += operand[0];
  message += msg::accumulatorOperandHint;
  message += accumulatorForm;
  diagnostics_.warning(message);
}

void Encoder::encodeAddressed(const Mnemonic& entry, AddressingMode mode, std::string_view operand,
                              Cursor& cursor) {
  if (mode == AddressingMode::immediate) {
    if (entry.operandClass == OperandClass::noImmediate) {
      diagnostics_.error(msg::immediateIllegal);
      return;
    }
    cursor.advance();  // the '#'
    sink_.emitByte(entry.opcode);
    evaluator_.evaluate(cursor);
    const auto value = static_cast<std::uint16_t>(evaluator_.result());
    if (entry.operandClass == OperandClass::wordImmediate)
      sink_.emitWord(value);
    else
      sink_.emitByte(lowByte(value));
    return;
  }
  if (mode == AddressingMode::indexed) {
    if (entry.operandClass == OperandClass::noImmediate && entry.opcode == jsrOpcode)
      state_.lineCycles -= 2;
    state_.lineCycles += 3;
    encodeIndexed(entry.opcode + indexedOffset, operand, cursor);
    return;
  }
  evaluator_.evaluate(cursor);
  const int address = evaluator_.result();
  const bool extended =
      evaluator_.forceExtended() || (!evaluator_.forceDirect() && (address < 0 || address > 0xFF));
  if (extended) {
    state_.lineCycles += 2;
    sink_.emitByte(entry.opcode + extendedOffset);
    sink_.emitWord(static_cast<std::uint16_t>(address));
  } else {
    state_.lineCycles += 1;
    sink_.emitByte(entry.opcode + directOffset);
    sink_.emitByte(lowByte(address));
  }
}

void Encoder::encodeBranch(const Mnemonic& entry, Cursor& cursor) {
  int displacement = -2;
  if (evaluator_.evaluate(cursor)) {
    // 16-bit arithmetic, so a branch may wrap around the address space.
    displacement = static_cast<std::int16_t>(
        static_cast<std::uint16_t>(evaluator_.result() - (state_.lineAddress + 2)));
  }
  sink_.emitByte(entry.opcode);
  if (state_.pass == 2 && (displacement > 127 || displacement < -128)) {
    diagnostics_.error(msg::branchOutOfRange);
    displacement = -2;
  }
  sink_.emitByte(lowByte(displacement));
}

void Encoder::encodeIndexed(std::uint8_t opcode, std::string_view operand, Cursor& cursor) {
  sink_.emitByte(opcode);
  int offset = 0;
  if (cursor.peek() == ',' || startsWithIndexRegister(operand)) {
    if (cursor.peek() == ',') cursor.advance();
    if (!isIndexRegister(cursor.peek())) diagnostics_.warning(msg::indexedAssumed);
  } else {
    evaluator_.evaluate(cursor);
    offset = evaluator_.result();
    if (cursor.peek() != ',' || !isIndexRegister(cursor.peek(1)))
      diagnostics_.warning(msg::indexedAssumed);
  }
  if (offset < 0 || offset > 0xFF) diagnostics_.warning(msg::offsetTruncated);
  sink_.emitByte(lowByte(offset));
}

}  // namespace xasm
