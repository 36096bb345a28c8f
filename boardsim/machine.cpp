#include "machine.h"

#include <algorithm>

#include "cpu/vectors.h"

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
      device_(personality.makeSerialDevice(line_, memory_)),
      bus_(memory_, *device_),
      core_(personality.model, bus_) {
  core_.reset();  // interrupts masked, CCR $D0
  core_.registers().sp = personality.stackPointer;
  device_->connect(core_, mode_ == MachineMode::firmware);
  serviceDevice();
  if (mode_ == MachineMode::firmware) return;
  const std::span<const Routine> routines = personality.routines();
  for (std::size_t i = 0; i < routines.size() && i < kRoutineBits; ++i) {
    marks_[routines[i].address] = static_cast<std::uint8_t>(i + 1);
  }
}

void Machine::powerOn() {
  device_->reset();
  core_.reset();
  serviceDevice();
}

std::vector<PortWrite> Machine::takePortWrites() {
  std::vector<PortWrite> writes;
  device_->takePortWrites(writes);
  return writes;
}

void Machine::setAnalogInput(int channel, std::uint8_t value) { device_->setAnalogInput(channel, value); }

bool Machine::sleeping() const {
  const std::uint8_t ccr = core_.registers().ccr;
  return core_.halted() && !device_->timedWakeup(ccr) && device_->pendingOutputAt() <= cycles() &&
         device_->interruptsOnInput() && (ccr & cpu::kIrqMask) == 0;
}

void Machine::passIdleTime(std::uint64_t cycles) {
  if (!core_.waiting()) return;
  core_.addCycles(cycles);
  serviceDevice();
}

void Machine::serviceDevice() {
  device_->advance();
  if (const std::uint16_t vector = device_->takeResetRequest(); vector != 0) {
    device_->reset();
    core_.resetThrough(vector);
  }
  bus_.followDevice();
  core_.setIrq(device_->interruptRequest(), device_->interruptVector());
  core_.setXirq(device_->xirqRequest());
  nextEvent_ = device_->nextEvent();
}

void Machine::startRun() {
  passBreakpoint_ = true;
  core_.resume();
}

Outcome Machine::run(std::uint64_t cycleBudget) {
  serviceDevice();  // characters may have been typed since the last slice
  const std::uint64_t end = cycles() + cycleBudget;
  while (cycles() < end) {
    if ((marks_[core_.registers().pc] & kBreakpoint) != 0 && !passBreakpoint_) return Outcome::breakpoint;
    const Outcome outcome = stepOnce(end);
    if (outcome != Outcome::executed) return outcome;
  }
  return Outcome::sliceDone;
}

// A traced WAI that a timer will end waits for it.
Outcome Machine::step() {
  serviceDevice();
  return stepOnce(SerialDevice::kNever);
}

Outcome Machine::stepOnce(std::uint64_t idleUntil) {
  if (core_.cycles() >= nextEvent_) [[unlikely]]
    serviceDevice();
  cpu::Registers& r = core_.registers();
  const std::uint16_t pc = r.pc;
  if (marks_[pc] != 0) [[unlikely]] {
    if (const Routine* routine = routineAt(pc)) return serveRoutine(*routine);
  }
  if (passBreakpoint_) [[unlikely]]
    passBreakpoint_ = false;
  if (mode_ == MachineMode::monitor && memory_[pc] == kSwi) [[unlikely]] {
    r.pc = static_cast<std::uint16_t>(pc + 1);
    return Outcome::softwareInterrupt;
  }
  const cpu::StepResult result = core_.step();
  if (bus_.takeDeviceTouched()) [[unlikely]]
    serviceDevice();
  if (result == cpu::StepResult::executed) [[likely]]
    return Outcome::executed;
  return unusualStep(result, idleUntil);
}

Outcome Machine::unusualStep(cpu::StepResult result, std::uint64_t idleUntil) {
  switch (result) {
    case cpu::StepResult::executed:
      return Outcome::executed;
    case cpu::StepResult::waiting:
      return waitOutcome(idleUntil);
    case cpu::StepResult::stopped:
      return Outcome::stopInstruction;
    case cpu::StepResult::illegalOpcode:
      break;
  }
  // The 68HC11 traps through its vector, PC stacked at the opcode; the
  // 6800 has no trap and stops.
  const std::uint16_t trap = cpu::vectorsOf(personality_.model).illegalOpcode;
  if (mode_ == MachineMode::firmware && trap != 0) {
    core_.trap(trap);
    return Outcome::executed;
  }
  return Outcome::illegalOpcode;
}

// The CPU sits in WAI. A timer that will wake it, or a byte still to go
// out on the line, lets the cycles pass to the chip's next event; a typed
// character that would wake it is waited for (under the firmware the slice
// passes idle: the host sees sleeping()).
Outcome Machine::waitOutcome(std::uint64_t idleUntil) {
  const std::uint8_t ccr = core_.registers().ccr;
  const bool timed = device_->timedWakeup(ccr) || device_->pendingOutputAt() > cycles();
  if (timed && nextEvent_ != SerialDevice::kNever) {
    const std::uint64_t until = std::min(nextEvent_, idleUntil);
    if (until > cycles()) core_.addCycles(until - cycles());
    return Outcome::executed;
  }
  if (device_->interruptsOnInput() && (ccr & cpu::kIrqMask) == 0) {
    if (mode_ == MachineMode::monitor) return Outcome::waitingForInput;
    if (idleUntil != SerialDevice::kNever && idleUntil > cycles()) core_.addCycles(idleUntil - cycles());
    return Outcome::executed;
  }
  return Outcome::waitForInterrupt;
}

Outcome Machine::serveRoutine(const Routine& routine) {
  RoutineContext context{core_.registers(), bus_, line_};
  const std::size_t sentBefore = line_.sent.size();
  if (routine.body(context) == RoutineEnd::needsInput) return Outcome::waitingForInput;
  returnFromRoutine(context);
  core_.addCycles(routineCycles(line_.sent.size() - sentBefore));
  serviceDevice();  // the routine may have taken a typed character
  passBreakpoint_ = false;
  return Outcome::executed;
}

bool Machine::addBreakpoint(std::uint16_t address) {
  // A repeated address succeeds even with the table full and takes no second place.
  if (std::find(breakpoints_.begin(), breakpoints_.end(), address) != breakpoints_.end()) return true;
  if (breakpoints_.size() == kMaxBreakpoints) return false;
  breakpoints_.push_back(address);
  marks_[address] |= kBreakpoint;
  return true;
}

void Machine::clearBreakpoints() {
  // Clears the top bit alone: $83 becomes $03, and routine 3 is still served.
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
