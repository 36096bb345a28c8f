#pragma once
// The simulated board's hardware and its run control: the memory, the
// serial line and chip, the CPU core, the monitor routines served at their
// addresses, and the breakpoints. The monitor runs a program in slices of
// cycles; each slice ends when its cycles are spent or when the program
// stops (SWI, a breakpoint, an illegal opcode, WAI or STOP with nothing to
// wake it) or waits for a character no one has typed yet.
//
// SWI ends a run with PC after the SWI, as a monitor's SWI handler leaves
// it, so G (or P) carries on behind it. The serial chip's interrupt request
// drives the CPU's IRQ; WAI with receive interrupts on and IRQ unmasked
// waits for a typed character, as on the board.
//
// The chips' own clocks (the 68HC11's timer) run in both modes on the
// core's cycles: the machine brings them up to date only at the cycle they
// next act or after the program touched them, so an instruction costs one
// compare more. A WAI that a timer will end lets the cycles pass to that
// moment at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board_bus.h"
#include "cpu/core.h"
#include "memory_dump.h"
#include "personality.h"
#include "serial_line.h"

namespace boardsim {

enum class Outcome {
  executed,           // one instruction or routine; the program goes on
  sliceDone,          // the slice's cycles are spent
  waitingForInput,    // a routine waits for a typed character
  softwareInterrupt,  // SWI
  breakpoint,
  illegalOpcode,
  waitForInterrupt,  // WAI, and nothing will interrupt
  stopInstruction,   // STOP
};

// Who runs the board. With its own monitor, boardsim serves the monitor's
// routines and takes SWI as the end of a run. With the board's firmware
// (ROM images loaded by the user), the CPU runs as the silicon does: every
// SWI, trap and interrupt goes through the vectors in memory, and nothing
// is served.
enum class MachineMode { monitor, firmware };

class Machine {
 public:
  static constexpr std::size_t kMaxBreakpoints = 4;

  explicit Machine(const Personality& personality, MachineMode mode = MachineMode::monitor);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const Personality& personality() const { return personality_; }
  MachineMode mode() const { return mode_; }
  // Firmware mode, once the images are in memory: the CPU's reset, PC from
  // the reset vector.
  void powerOn();
  // The port writes since the last call, oldest first.
  std::vector<PortWrite> takePortWrites();
  // The voltage on an A/D input (0..7) as the converter's 8-bit result.
  void setAnalogInput(int channel, std::uint8_t value);
  // The 6800 board's NMI line (an abort button): taken before the next
  // instruction. Nothing on the 68HC11, which has no NMI.
  void nmi() { core_.nmi(); }
  // The CPU waits in WAI and only a typed character can wake it (firmware
  // mode, where run() then spends its slices idle): the host may sleep
  // until input comes.
  bool sleeping() const;
  // Time the host rested while the CPU sat in WAI: the clocks ran on (TCNT
  // counted, the SCI went quiet). Nothing after STOP, which stops the clock,
  // nor while the CPU runs.
  void passIdleTime(std::uint64_t cycles);
  Memory& memory() { return memory_; }
  const Memory& memory() const { return memory_; }
  cpu::Registers& registers() { return core_.registers(); }
  SerialLine& line() { return line_; }
  // E-clock cycles run so far, the served routines counted too.
  std::uint64_t cycles() const { return core_.cycles(); }
  std::uint16_t illegalAddress() const { return core_.illegalAddress(); }

  // Before G or P: the run does not stop at a breakpoint on its first
  // instruction (G from, or P at, a breakpoint's address), and a CPU halted
  // by WAI or STOP wakes, its registers as they are.
  void startRun();
  Outcome run(std::uint64_t cycleBudget);
  // One instruction or routine, for tracing: breakpoints do not stop it.
  Outcome step();

  // False when the table is full.
  bool addBreakpoint(std::uint16_t address);
  void clearBreakpoints();
  const std::vector<std::uint16_t>& breakpoints() const { return breakpoints_; }

  // The routine served at address, if any.
  const Routine* routineAt(std::uint16_t address) const;
  // The instruction at address ("LDAA #$41"), read without touching the
  // serial chip.
  std::string disassemble(std::uint16_t address);

 private:
  // A mark holds the breakpoint bit and, in the low bits, the number of the
  // routine served there (its index + 1), 0 for none.
  static constexpr std::uint8_t kBreakpoint = 0x80;
  static constexpr std::uint8_t kRoutineBits = 0x7F;

  Outcome serveRoutine(const Routine& routine);
  // A WAI may let the cycles pass up to idleUntil.
  Outcome stepOnce(std::uint64_t idleUntil);
  // After an instruction that did not simply execute (WAI, STOP, illegal).
  Outcome unusualStep(cpu::StepResult result, std::uint64_t idleUntil);
  Outcome waitOutcome(std::uint64_t idleUntil);
  // Brings the chips up to the core's cycle and the CPU's lines up to them.
  void serviceDevice();

  const Personality& personality_;
  MachineMode mode_;
  Memory memory_{};
  SerialLine line_;
  std::unique_ptr<SerialDevice> device_;
  BoardBus bus_;
  cpu::Core core_;
  // What to look at before an instruction runs there, one byte an address
  // so the run loop tests a single byte.
  std::array<std::uint8_t, kMemorySize> marks_{};
  std::vector<std::uint16_t> breakpoints_;
  std::uint64_t nextEvent_ = SerialDevice::kNever;
  bool passBreakpoint_ = false;
};

}  // namespace boardsim
