#include "machine.h"

#include <algorithm>

namespace boardsim {

namespace {

constexpr std::uint8_t kSwi = 0x3F;

// Memory as the disassembler reads it: no device register is touched, so
// showing an instruction cannot take a typed character.
class MemoryOnly final : public cpu::Bus {
 public:
  explicit MemoryOnly(Memory& memory) : memory_(memory) {}
  std::uint8_t read(std::uint16_t address) override { return memory_[address]; }
  void write(std::uint16_t, std::uint8_t) override {}

 private:
  Memory& memory_;
};

}  // namespace

Machine::Machine(const Personality& personality, MachineMode mode)
    : personality_(personality),
      mode_(mode),
      device_(personality.makeSerialDevice(line_)),
      bus_(memory_, *device_),
      core_(personality.model, bus_) {
  core_.reset();  // interrupts masked, CCR $D0
  core_.registers().sp = personality.stackPointer;
  if (mode_ == MachineMode::firmware) return;
  const std::span<const Routine> routines = personality.routines();
  for (std::size_t i = 0; i < routines.size() && i < kRoutineBits; ++i) {
    marks_[routines[i].address] = static_cast<std::uint8_t>(i + 1);
  }
}

void Machine::powerOn() { core_.reset(); }

std::vector<PortWrite> Machine::takePortWrites() { return {}; }

void Machine::setAnalogInput(int, std::uint8_t) {}

void Machine::startRun() {
  passBreakpoint_ = true;
  core_.resume();
}

Outcome Machine::run(std::uint64_t cycleBudget) {
  updateInterruptLine();  // characters may have been typed since the last slice
  const std::uint64_t end = cycles() + cycleBudget;
  while (cycles() < end) {
    if ((marks_[core_.registers().pc] & kBreakpoint) != 0 && !passBreakpoint_) return Outcome::breakpoint;
    const Outcome outcome = stepOnce();
    if (outcome != Outcome::executed) return outcome;
  }
  return Outcome::sliceDone;
}

Outcome Machine::step() {
  updateInterruptLine();
  return stepOnce();
}

Outcome Machine::stepOnce() {
  cpu::Registers& r = core_.registers();
  const std::uint16_t pc = r.pc;
  if (const Routine* routine = routineAt(pc)) return serveRoutine(*routine);
  passBreakpoint_ = false;
  if (mode_ == MachineMode::monitor && memory_[pc] == kSwi) {
    r.pc = static_cast<std::uint16_t>(pc + 1);
    return Outcome::softwareInterrupt;
  }
  const cpu::StepResult result = core_.step();
  if (bus_.takeDeviceTouched()) updateInterruptLine();
  switch (result) {
    case cpu::StepResult::executed:
      return Outcome::executed;
    case cpu::StepResult::waiting:
      if (device_->interruptsOnInput() && (r.ccr & cpu::kIrqMask) == 0) return Outcome::waitingForInput;
      return Outcome::waitForInterrupt;
    case cpu::StepResult::stopped:
      return Outcome::stopInstruction;
    case cpu::StepResult::illegalOpcode:
      break;
  }
  return Outcome::illegalOpcode;
}

Outcome Machine::serveRoutine(const Routine& routine) {
  RoutineContext context{core_.registers(), bus_, line_};
  const std::size_t sentBefore = line_.sent.size();
  if (routine.body(context) == RoutineEnd::needsInput) return Outcome::waitingForInput;
  returnFromRoutine(context);
  updateInterruptLine();  // the routine may have taken a typed character
  routineCycles_ += routineCycles(line_.sent.size() - sentBefore);
  passBreakpoint_ = false;
  return Outcome::executed;
}

bool Machine::addBreakpoint(std::uint16_t address) {
  if (std::find(breakpoints_.begin(), breakpoints_.end(), address) != breakpoints_.end()) return true;
  if (breakpoints_.size() == kMaxBreakpoints) return false;
  breakpoints_.push_back(address);
  marks_[address] |= kBreakpoint;
  return true;
}

void Machine::clearBreakpoints() {
  for (const std::uint16_t address : breakpoints_) marks_[address] &= static_cast<std::uint8_t>(~kBreakpoint);
  breakpoints_.clear();
}

const Routine* Machine::routineAt(std::uint16_t address) const {
  const unsigned routine = marks_[address] & kRoutineBits;
  return routine == 0 ? nullptr : &personality_.routines()[routine - 1];
}

std::string Machine::disassemble(std::uint16_t address) {
  MemoryOnly memory(memory_);
  return cpu::disassemble(personality_.model, memory, address).text;
}

}  // namespace boardsim
