// The instruction set: one step() runs one opcode, its cycles taken from the
// model's table, which also decides whether the opcode exists.
#include "alu.h"
#include "cpu/core.h"
#include "opcode_table.h"
#include "cpu/vectors.h"

namespace cpu {

StepResult Core::step() {
  if (attention_ != 0) [[unlikely]] {
    if (const auto result = attend(); result) return *result;
  }
  const std::uint16_t start = regs_.pc;
  const StepResult result = execute<Index::x, Index::x>(fetch(), cycleTables_[0]);
  if (result == StepResult::illegalOpcode) [[unlikely]] {
    regs_.pc = start;
    illegalAddress_ = start;
  }
  return result;
}

template <Core::Index Address, Core::Index Pointer>
StepResult Core::execute(std::uint8_t opcode, const std::uint8_t* cycleTable) {
  const std::uint8_t cycles = cycleTable[opcode];
  if (cycles == 0) [[unlikely]] {
    if constexpr (Address == Index::x && Pointer == Index::x) {
      switch (pageOfPrefix(model_, opcode)) {
        case 1:
          return execute<Index::y, Index::y>(fetch(), cycleTables_[1]);
        case 2:
          return execute<Index::x, Index::y>(fetch(), cycleTables_[2]);
        case 3:
          return execute<Index::y, Index::x>(fetch(), cycleTables_[3]);
        default:
          break;
      }
    }
    return StepResult::illegalOpcode;
  }
  cycles_ += cycles;

  if (opcode >= 0x80) return accumulatorOperation<Address, Pointer>(opcode);
  if (opcode >= 0x40) {
    memoryOperation<Address>(opcode);
    return StepResult::executed;
  }
  if ((opcode & 0xF0) == 0x20) {
    branchIf(alu::kBranchTaken[opcode & 0x0F] >> (regs_.ccr & 0x0F) & 1);
    return StepResult::executed;
  }
  return inherentOperation<Address, Pointer>(opcode);
}

template <Core::Index Address>
std::uint16_t Core::indexedAddress() {
  return static_cast<std::uint16_t>(fetch() + (Address == Index::x ? regs_.x : regs_.y));
}

void Core::branchIf(bool taken) {
  const auto offset = static_cast<std::int8_t>(fetch());
  if (taken) regs_.pc = static_cast<std::uint16_t>(regs_.pc + offset);
}

// BRSET, BRCLR, BSET and BCLR share their operand fetch.
void Core::bitOperation(BitOperation operation, std::uint16_t address) {
  const std::uint8_t mask = fetch();
  const std::uint8_t value = bus_.read(address);
  switch (operation) {
    case BitOperation::branchIfSet:
      branchIf((~value & mask) == 0);
      break;
    case BitOperation::branchIfClear:
      branchIf((value & mask) == 0);
      break;
    case BitOperation::set:
      bus_.write(address, alu::logic8(regs_.ccr, value | mask));
      break;
    case BitOperation::clear:
      bus_.write(address, alu::logic8(regs_.ccr, static_cast<std::uint8_t>(value & ~mask)));
      break;
  }
}

// $80-$FF: the accumulator and 16-bit register instructions. Bit 6 picks A
// or B, bits 5-4 the mode (immediate, direct, indexed, extended) and the low
// nibble the operation; BSR, XGDX and STOP fill three holes of that map.
template <Core::Index Address, Core::Index Pointer>
StepResult Core::accumulatorOperation(std::uint8_t opcode) {
  std::uint8_t& ccr = regs_.ccr;
  std::uint16_t& pointer = pointerRegister<Pointer>();
  const std::uint8_t operation = opcode & 0x4F;
  std::uint8_t& accumulator = opcode & 0x40 ? regs_.b : regs_.a;
  switch (opcode) {
    case 0x8D: {  // BSR
      const auto offset = static_cast<std::int8_t>(fetch());
      push16(regs_.pc);
      regs_.pc = static_cast<std::uint16_t>(regs_.pc + offset);
      return StepResult::executed;
    }
    case 0x8F: {  // XGDX, XGDY
      const std::uint16_t d = regs_.d();
      regs_.setD(pointer);
      pointer = d;
      return StepResult::executed;
    }
    case 0xCF:  // STOP, a no-operation while S is set
      if (ccr & kStopDisable) return StepResult::executed;
      attention_ |= kStopped;
      return StepResult::stopped;
    default:
      break;
  }
  // The operand's address; an immediate operand sits at the PC. Operations
  // 3, C and E (SUBD/ADDD, CPX/LDD, LDS/LDX) take 16 bits.
  const std::uint8_t low = opcode & 0x0F;
  const bool wide = low == 0x03 || low == 0x0C || low == 0x0E;
  std::uint16_t address;
  switch (opcode & 0x30) {
    case 0x00:
      address = regs_.pc;
      regs_.pc = static_cast<std::uint16_t>(regs_.pc + (wide ? 2 : 1));
      break;
    case 0x10:
      address = fetch();
      break;
    case 0x20:
      address = indexedAddress<Address>();
      break;
    default:
      address = fetch16();
      break;
  }
  switch (operation) {
    case 0x00:
    case 0x40:
      accumulator = alu::sub8(ccr, accumulator, bus_.read(address), 0);
      break;
    case 0x01:
    case 0x41:
      alu::sub8(ccr, accumulator, bus_.read(address), 0);
      break;
    case 0x02:
    case 0x42:
      accumulator = alu::sub8(ccr, accumulator, bus_.read(address), ccr & kCarry);
      break;
    case 0x03:  // SUBD, or CPD on the mixed pages
      if constexpr (Address != Pointer) {
        alu::sub16(ccr, regs_.d(), read16(address));
      } else {
        regs_.setD(alu::sub16(ccr, regs_.d(), read16(address)));
      }
      break;
    case 0x43:  // ADDD
      regs_.setD(alu::add16(ccr, regs_.d(), read16(address)));
      break;
    case 0x04:
    case 0x44:
      accumulator = alu::logic8(ccr, accumulator & bus_.read(address));
      break;
    case 0x05:
    case 0x45:
      alu::logic8(ccr, accumulator & bus_.read(address));
      break;
    case 0x06:
    case 0x46:
      accumulator = alu::logic8(ccr, bus_.read(address));
      break;
    case 0x07:
    case 0x47:
      bus_.write(address, alu::logic8(ccr, accumulator));
      break;
    case 0x08:
    case 0x48:
      accumulator = alu::logic8(ccr, accumulator ^ bus_.read(address));
      break;
    case 0x09:
    case 0x49:
      accumulator = alu::add8(ccr, accumulator, bus_.read(address), ccr & kCarry);
      break;
    case 0x0A:
    case 0x4A:
      accumulator = alu::logic8(ccr, accumulator | bus_.read(address));
      break;
    case 0x0B:
    case 0x4B:
      accumulator = alu::add8(ccr, accumulator, bus_.read(address), 0);
      break;
    case 0x0C:  // CPX, CPY
      compareIndex(pointer, read16(address));
      break;
    case 0x4C:  // LDD
      regs_.setD(alu::logic16(ccr, read16(address)));
      break;
    case 0x0D:  // JSR
      push16(regs_.pc);
      regs_.pc = address;
      break;
    case 0x4D:  // STD
      write16(address, alu::logic16(ccr, regs_.d()));
      break;
    case 0x0E:  // LDS
      regs_.sp = alu::logic16(ccr, read16(address));
      break;
    case 0x4E:  // LDX, LDY
      pointer = alu::logic16(ccr, read16(address));
      break;
    case 0x0F:  // STS
      write16(address, alu::logic16(ccr, regs_.sp));
      break;
    default:  // 0x4F: STX, STY
      write16(address, alu::logic16(ccr, pointer));
      break;
  }
  return StepResult::executed;
}

// $40-$7F: the one-operand group on A ($4x), B ($5x), indexed memory ($6x)
// and extended memory ($7x), with JMP in the memory rows.
template <Core::Index Address>
void Core::memoryOperation(std::uint8_t opcode) {
  std::uint8_t& ccr = regs_.ccr;
  const std::uint8_t operation = opcode & 0x0F;
  switch (opcode & 0x30) {
    case 0x00:
      regs_.a = alu::unary(ccr, operation, regs_.a);
      return;
    case 0x10:
      regs_.b = alu::unary(ccr, operation, regs_.b);
      return;
    default:
      break;
  }
  const std::uint16_t address = opcode & 0x10 ? fetch16() : indexedAddress<Address>();
  if (operation == 0x0E) {  // JMP
    regs_.pc = address;
  } else if (operation == 0x0F) {  // CLR stores without reading
    bus_.write(address, alu::unary(ccr, operation, 0));
  } else if (operation == 0x0D) {  // TST only reads
    alu::unary(ccr, operation, bus_.read(address));
  } else {
    bus_.write(address, alu::unary(ccr, operation, bus_.read(address)));
  }
}

// $00-$3F less the branches: inherent instructions, the stack, and the
// 68HC11's bit instructions and divisions.
template <Core::Index Address, Core::Index Pointer>
StepResult Core::inherentOperation(std::uint8_t opcode) {
  std::uint8_t& ccr = regs_.ccr;
  std::uint16_t& pointer = pointerRegister<Pointer>();
  switch (opcode) {
    case 0x00:  // TEST works only in the chip's test mode; elsewhere it traps
      cycles_ -= cycleTables_[0][0x00];
      return StepResult::illegalOpcode;
    case 0x01:  // NOP
      break;
    case 0x02:  // IDIV
      divide(false);
      break;
    case 0x03:  // FDIV
      divide(true);
      break;
    case 0x04:  // LSRD
      regs_.setD(alu::shifted16(ccr, regs_.d() >> 1, regs_.b & 1));
      break;
    case 0x05:  // ASLD
      regs_.setD(alu::shifted16(ccr, unsigned{regs_.d()} << 1, regs_.a & 0x80));
      break;
    case 0x06:  // TAP
      setCcr(regs_.a);
      break;
    case 0x07:  // TPA
      regs_.a = ccrValue();
      break;
    case 0x08:  // INX, INY
      ++pointer;
      ccr = static_cast<std::uint8_t>(alu::keep(ccr, kZero) | (pointer == 0 ? kZero : 0));
      break;
    case 0x09:  // DEX, DEY
      --pointer;
      ccr = static_cast<std::uint8_t>(alu::keep(ccr, kZero) | (pointer == 0 ? kZero : 0));
      break;
    case 0x0A:  // CLV
      ccr &= ~kOverflow;
      break;
    case 0x0B:  // SEV
      ccr |= kOverflow;
      break;
    case 0x0C:  // CLC
      ccr &= ~kCarry;
      break;
    case 0x0D:  // SEC
      ccr |= kCarry;
      break;
    case 0x0E:  // CLI
      ccr &= ~kIrqMask;
      break;
    case 0x0F:  // SEI
      ccr |= kIrqMask;
      break;
    case 0x10:  // SBA
      regs_.a = alu::sub8(ccr, regs_.a, regs_.b, 0);
      break;
    case 0x11:  // CBA
      alu::sub8(ccr, regs_.a, regs_.b, 0);
      break;
    case 0x12:
      bitOperation(BitOperation::branchIfSet, fetch());
      break;
    case 0x13:
      bitOperation(BitOperation::branchIfClear, fetch());
      break;
    case 0x14:
      bitOperation(BitOperation::set, fetch());
      break;
    case 0x15:
      bitOperation(BitOperation::clear, fetch());
      break;
    case 0x16:  // TAB
      regs_.b = alu::logic8(ccr, regs_.a);
      break;
    case 0x17:  // TBA
      regs_.a = alu::logic8(ccr, regs_.b);
      break;
    case 0x19:  // DAA
      regs_.a = alu::decimalAdjust(ccr, regs_.a);
      break;
    case 0x1B:  // ABA
      regs_.a = alu::add8(ccr, regs_.a, regs_.b, 0);
      break;
    case 0x1C:
      bitOperation(BitOperation::set, indexedAddress<Address>());
      break;
    case 0x1D:
      bitOperation(BitOperation::clear, indexedAddress<Address>());
      break;
    case 0x1E:
      bitOperation(BitOperation::branchIfSet, indexedAddress<Address>());
      break;
    case 0x1F:
      bitOperation(BitOperation::branchIfClear, indexedAddress<Address>());
      break;
    case 0x30:  // TSX, TSY
      pointer = static_cast<std::uint16_t>(regs_.sp + 1);
      break;
    case 0x31:  // INS
      ++regs_.sp;
      break;
    case 0x32:  // PULA
      regs_.a = pull();
      break;
    case 0x33:  // PULB
      regs_.b = pull();
      break;
    case 0x34:  // DES
      --regs_.sp;
      break;
    case 0x35:  // TXS, TYS
      regs_.sp = static_cast<std::uint16_t>(pointer - 1);
      break;
    case 0x36:  // PSHA
      push(regs_.a);
      break;
    case 0x37:  // PSHB
      push(regs_.b);
      break;
    case 0x38:  // PULX, PULY
      pointer = pull16();
      break;
    case 0x39:  // RTS
      regs_.pc = pull16();
      break;
    case 0x3A:  // ABX, ABY
      pointer = static_cast<std::uint16_t>(pointer + regs_.b);
      break;
    case 0x3B:  // RTI
      pullAll();
      break;
    case 0x3C:  // PSHX, PSHY
      push16(pointer);
      break;
    case 0x3D: {  // MUL
      const unsigned product = unsigned{regs_.a} * regs_.b;
      regs_.setD(static_cast<std::uint16_t>(product));
      ccr = static_cast<std::uint8_t>(alu::keep(ccr, kCarry) | (product & 0x80 ? kCarry : 0));
      break;
    }
    case 0x3E:  // WAI
      pushAll();
      attention_ |= kWaiting;
      return StepResult::waiting;
    default: {  // 0x3F: SWI
      pushAll();
      ccr |= kIrqMask;
      regs_.pc = read16(vectorsOf(model_).swi);
      break;
    }
  }
  return StepResult::executed;
}

// The 6800 compares only the high bytes for N and V and leaves C alone; the
// 6801 and 68HC11 compare all 16 bits and set C.
void Core::compareIndex(std::uint16_t index, std::uint16_t operand) {
  if (model_ != Model::m6800) {
    alu::sub16(regs_.ccr, index, operand);
    return;
  }
  std::uint8_t high = regs_.ccr;
  alu::sub8(high, static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(operand >> 8), 0);
  regs_.ccr = static_cast<std::uint8_t>(alu::keep(regs_.ccr, alu::kNzv) | (high & (kNegative | kOverflow)) |
                                        (index == operand ? kZero : 0));
}

// IDIV: X = D / X, D = remainder. FDIV: X = (D << 16) / X, a fraction, and V
// when X <= D. Dividing by zero, or FDIV's overflow, gives a quotient of
// $FFFF and leaves D as it was.
void Core::divide(bool fractional) {
  const std::uint32_t numerator = fractional ? std::uint32_t{regs_.d()} << 16 : regs_.d();
  const std::uint16_t denominator = regs_.x;
  const bool overflow = fractional && denominator <= regs_.d();
  auto flags = alu::keep(regs_.ccr, kZero | kOverflow | kCarry);
  if (denominator == 0) flags |= kCarry;
  if (overflow) flags |= kOverflow;
  if (denominator == 0 || overflow) {
    regs_.x = 0xFFFF;
  } else {
    regs_.x = static_cast<std::uint16_t>(numerator / denominator);
    regs_.setD(static_cast<std::uint16_t>(numerator % denominator));
    if (regs_.x == 0) flags |= kZero;
  }
  regs_.ccr = flags;
}

}  // namespace cpu
