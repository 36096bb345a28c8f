// An instruction-exact core for the 6800, the 6801/6803 and the 68HC11.
//
// step() runs one instruction (or takes one pending interrupt) against the
// Bus and adds its E-clock cycles from the model's opcode table. A board
// drives it in a loop and paces it by cycles() if it wants real speed. The
// core does not read the reset vector on construction: load memory, then
// call reset().
//
// Interrupt lines: setIrq() is a level (held until the device releases it),
// nmi() an edge (latched until taken), setXirq() the 68HC11's level-sensitive
// XIRQ pin, masked by the X bit. The 68HC11 has no NMI pin, so nmi() does
// nothing there. The 68HC11's on-chip sources share the I mask with the IRQ
// pin but each has a vector of its own: the board that arbitrates them names
// the vector of the one that wins with setIrq().
//
// Waiting: after WAI (registers stacked) and STOP, step() returns waiting or
// stopped without using cycles until an interrupt the CPU accepts arrives;
// the board decides how long the wait lasts and must not spin on it.
//
// Illegal opcodes: step() returns illegalOpcode, leaves the registers as they
// were before the opcode (PC at it) and records its address. On the 68HC11
// that includes TEST, which works only in the chip's test mode. A board that
// runs the chip's own trap calls trap() with the trap's vector then.
//
// Time: cycles() counts E-clock cycles from construction; a board lets time
// pass without instructions (a WAI until a timer fires) with addCycles().
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cpu/bus.h"
#include "cpu/registers.h"

namespace cpu {

enum class StepResult { executed, waiting, stopped, illegalOpcode };

class Core {
 public:
  Core(Model model, Bus& bus);

  void reset();
  // A reset that fetches PC from another vector (the 68HC11's COP failure).
  void resetThrough(std::uint16_t vector);
  StepResult step();
  // Stacks the registers, sets I and jumps through vector, as an interrupt
  // does: the illegal-opcode trap, with PC still at the opcode.
  void trap(std::uint16_t vector);
  void addCycles(std::uint64_t cycles) { cycles_ += cycles; }
  // Held by WAI or STOP until an interrupt the CPU accepts.
  bool halted() const { return (attention_ & (kWaiting | kStopped)) != 0; }
  // Held by WAI: unlike STOP, the clock and the chip's timers run on.
  bool waiting() const { return (attention_ & kWaiting) != 0; }
  // Leaves WAI or STOP without an interrupt, the registers as they are.
  void resume() { attention_ &= ~(kWaiting | kStopped); }

  const Registers& registers() const { return regs_; }
  Registers& registers() { return regs_; }
  std::uint64_t cycles() const { return cycles_; }
  std::uint16_t illegalAddress() const { return illegalAddress_; }

  // vector 0: the model's IRQ vector.
  void setIrq(bool asserted, std::uint16_t vector = 0);
  void nmi();
  void setXirq(bool asserted);

 private:
  enum class Index { x, y };
  enum Attention : std::uint8_t { kIrqLine = 1, kNmiLatch = 2, kXirqLine = 4, kWaiting = 8, kStopped = 16 };

  // Address is the register of the indexed mode, Pointer the one that
  // INX, LDX, CPX and the like work on: X and X on page 1, Y and Y after $18,
  // and the mixed pairs after $1A and $CD.
  template <Index Address, Index Pointer>
  StepResult execute(std::uint8_t opcode, const std::uint8_t* cycleTable);
  template <Index Address, Index Pointer>
  StepResult accumulatorOperation(std::uint8_t opcode);
  template <Index Address>
  void memoryOperation(std::uint8_t opcode);
  template <Index Address, Index Pointer>
  StepResult inherentOperation(std::uint8_t opcode);
  template <Index Address>
  std::uint16_t indexedAddress();
  template <Index Pointer>
  std::uint16_t& pointerRegister() {
    return Pointer == Index::x ? regs_.x : regs_.y;
  }
  void branchIf(bool taken);
  enum class BitOperation { branchIfSet, branchIfClear, set, clear };
  void bitOperation(BitOperation operation, std::uint16_t address);
  std::optional<StepResult> attend();
  void pushAll();
  void pullAll();
  std::uint8_t ccrValue() const;
  void setCcr(std::uint8_t value);
  void compareIndex(std::uint16_t index, std::uint16_t operand);
  void divide(bool fractional);

  std::uint8_t fetch() { return bus_.read(regs_.pc++); }
  std::uint16_t fetch16() {
    const std::uint8_t high = fetch();
    return static_cast<std::uint16_t>(high << 8 | fetch());
  }
  std::uint16_t read16(std::uint16_t address) {
    const std::uint8_t high = bus_.read(address);
    return static_cast<std::uint16_t>(high << 8 | bus_.read(static_cast<std::uint16_t>(address + 1)));
  }
  void write16(std::uint16_t address, std::uint16_t value) {
    bus_.write(address, static_cast<std::uint8_t>(value >> 8));
    bus_.write(static_cast<std::uint16_t>(address + 1), static_cast<std::uint8_t>(value));
  }
  void push(std::uint8_t value) { bus_.write(regs_.sp--, value); }
  std::uint8_t pull() { return bus_.read(++regs_.sp); }
  void push16(std::uint16_t value) {
    push(static_cast<std::uint8_t>(value));
    push(static_cast<std::uint8_t>(value >> 8));
  }
  std::uint16_t pull16() {
    const std::uint8_t high = pull();
    return static_cast<std::uint16_t>(high << 8 | pull());
  }

  Model model_;
  Bus& bus_;
  Registers regs_;
  std::uint64_t cycles_ = 0;
  std::uint8_t attention_ = 0;
  std::uint16_t illegalAddress_ = 0;
  std::uint16_t irqVector_ = 0;
  const std::uint8_t* cycleTables_[4];  // page 1, 2 ($18), 3 ($1A), 4 ($CD); 0 = no such opcode
};

// A small disassembler for trace output: the text of the instruction at
// address (Motorola syntax, upper case, branch targets as addresses) and its
// length in bytes. An opcode the model lacks reads "FCB $xx", length 1.
struct Disassembly {
  std::string text;
  int length;
};
Disassembly disassemble(Model model, Bus& bus, std::uint16_t address);

}  // namespace cpu
