#include "cpu/core.h"

#include "cpu/vectors.h"
#include "opcode_table.h"

namespace cpu {
namespace {

// Leaving WAI for an interrupt costs a dead cycle and the two vector reads;
// the registers are already on the stack.
constexpr unsigned kWakeCycles = 3;

// On the 6800 and 6801, bits 7 and 6 of the CCR do not exist and read as 1.
constexpr std::uint8_t kUnusedCcrBits = kStopDisable | kXirqMask;

}  // namespace

Core::Core(Model model, Bus& bus) : model_(model), bus_(bus) {
  for (int page = 0; page < kPageCount; ++page) cycleTables_[page] = cycleTable(model, page);
  if (model_ != Model::m68hc11) regs_.ccr |= kUnusedCcrBits;
}

void Core::reset() { resetThrough(vectorsOf(model_).reset); }

void Core::resetThrough(std::uint16_t vector) {
  attention_ &= kIrqLine | kXirqLine;
  regs_.ccr |= kIrqMask;
  regs_.ccr |= model_ == Model::m68hc11 ? kXirqMask | kStopDisable : kUnusedCcrBits;
  regs_.pc = read16(vector);
}

void Core::trap(std::uint16_t vector) {
  pushAll();
  cycles_ += cycleTables_[0][0x3F];  // the trap's sequence is SWI's
  regs_.ccr |= kIrqMask;
  regs_.pc = read16(vector);
}

void Core::setIrq(bool asserted, std::uint16_t vector) {
  attention_ = static_cast<std::uint8_t>(asserted ? attention_ | kIrqLine : attention_ & ~kIrqLine);
  irqVector_ = vector;
}

void Core::nmi() {
  if (model_ != Model::m68hc11) attention_ |= kNmiLatch;
}

void Core::setXirq(bool asserted) {
  if (model_ != Model::m68hc11) return;
  attention_ = static_cast<std::uint8_t>(asserted ? attention_ | kXirqLine : attention_ & ~kXirqLine);
}

std::optional<StepResult> Core::attend() {
  const Vectors vectors = vectorsOf(model_);
  std::uint16_t vector = 0;
  std::uint8_t masks = kIrqMask;
  if (attention_ & kNmiLatch) {
    attention_ &= ~kNmiLatch;
    vector = vectors.nmi;
  } else if ((attention_ & kXirqLine) && !(regs_.ccr & kXirqMask)) {
    vector = vectors.xirq;
    masks |= kXirqMask;
  } else if ((attention_ & kIrqLine) && !(regs_.ccr & kIrqMask)) {
    vector = irqVector_ != 0 ? irqVector_ : vectors.irq;
  }
  if (vector != 0) {
    if (attention_ & kWaiting) {
      cycles_ += kWakeCycles;
    } else {
      pushAll();
      cycles_ += cycleTables_[0][0x3F];  // an interrupt costs what SWI costs
    }
    attention_ &= ~(kWaiting | kStopped);
    regs_.ccr |= masks;
    regs_.pc = read16(vector);
    return StepResult::executed;
  }
  if (attention_ & kStopped) {
    // A masked XIRQ ends STOP and the program goes on after it.
    if (!(attention_ & kXirqLine)) return StepResult::stopped;
    attention_ &= ~kStopped;
  }
  if (attention_ & kWaiting) return StepResult::waiting;
  return std::nullopt;
}

// Interrupts, SWI and WAI stack PC, (Y,) X, A, B and CCR, low bytes first,
// so that RTI pulls CCR, B, A, X, (Y,) PC from the lowest address up.
void Core::pushAll() {
  push16(regs_.pc);
  if (model_ == Model::m68hc11) push16(regs_.y);
  push16(regs_.x);
  push(regs_.a);
  push(regs_.b);
  push(ccrValue());
}

void Core::pullAll() {
  setCcr(pull());
  regs_.b = pull();
  regs_.a = pull();
  regs_.x = pull16();
  if (model_ == Model::m68hc11) regs_.y = pull16();
  regs_.pc = pull16();
}

std::uint8_t Core::ccrValue() const {
  return model_ == Model::m68hc11 ? regs_.ccr : static_cast<std::uint8_t>(regs_.ccr | kUnusedCcrBits);
}

// TAP and RTI: on the 68HC11 software may clear X but never set it again.
void Core::setCcr(std::uint8_t value) {
  if (model_ != Model::m68hc11) {
    regs_.ccr = static_cast<std::uint8_t>(value | kUnusedCcrBits);
  } else {
    regs_.ccr = static_cast<std::uint8_t>(value & (regs_.ccr | ~kXirqMask));
  }
}

}  // namespace cpu
