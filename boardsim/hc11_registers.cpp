#include "hc11_registers.h"

#include <algorithm>
#include <utility>

#include "cpu/core.h"
#include "cpu/vectors.h"

namespace boardsim {

namespace {

constexpr std::uint32_t kSciRequest = 1u << 16;
constexpr std::uint8_t kPriorityBits = 0x0F;     // HPRIO PSEL3-PSEL0
constexpr std::uint8_t kOptionProtected = 0x33;  // IRQE, DLY, CR1, CR0
constexpr std::uint16_t kRamSize = 0x100;

// The I-masked sources, highest first. The IRQ pin (PSEL 0110) and the SPI
// (0011) have no source on this board.
constexpr Hc11Registers::Source kSources[] = {
    {0x4000, 0xFFF0, 0x7},       // RTI
    {0x0004, 0xFFEE, 0x8},       // TIC1
    {0x0002, 0xFFEC, 0x9},       // TIC2
    {0x0001, 0xFFEA, 0xA},       // TIC3
    {0x0080, 0xFFE8, 0xB},       // TOC1
    {0x0040, 0xFFE6, 0xC},       // TOC2
    {0x0020, 0xFFE4, 0xD},       // TOC3
    {0x0010, 0xFFE2, 0xE},       // TOC4
    {0x0008, 0xFFE0, 0xF},       // TOC5
    {0x8000, 0xFFDE, 0x0},       // TOF
    {0x2000, 0xFFDC, 0x1},       // PAOV
    {0x1000, 0xFFDA, 0x2},       // PAI
    {kSciRequest, 0xFFD6, 0x4},  // SCI
};

}  // namespace

Hc11Registers::Hc11Registers(Memory& memory, SerialLine& line)
    : memory_(memory), sci_(static_cast<std::uint16_t>(kSci), line) {
  timer_.reset(0);
  timer_.lockSetup();
}

std::uint64_t Hc11Registers::now() const { return clock_ == nullptr ? 0 : clock_->cycles(); }

void Hc11Registers::connect(const cpu::Core& core, bool firmware) {
  clock_ = &core;
  sci_.connect(core, firmware);
}

void Hc11Registers::reset() {
  const std::uint64_t time = now();
  timer_.reset(time);
  sci_.reset();
  adc_.reset();
  plain_.fill(0);
  portB_ = portC_ = ddrC_ = portD_ = ddrD_ = 0;
  option_ = 0x10;
  hprio_ = 0x25;
  init_ = 0x01;
  setupUntil_ = time + Hc11Timer::kProtectedCycles;
  copRunning_ = (config_ & kNoCop) == 0;
  copArmed_ = false;
  copDeadline_ = copRunning_ ? time + copPeriod() : kNever;
  resetRequest_ = 0;
}

void Hc11Registers::advance() {
  const std::uint64_t time = now();
  timer_.advance(time);
  sci_.advance();
  if (time >= copDeadline_) {
    resetRequest_ = cpu::vectorsOf(cpu::Model::m68hc11).copFailure;
    copDeadline_ = kNever;
  }
}

std::uint64_t Hc11Registers::nextEvent() const {
  return std::min({timer_.nextEvent(), sci_.nextEvent(), copDeadline_});
}

std::uint32_t Hc11Registers::requests() const {
  return timer_.compareRequests() | std::uint32_t{timer_.otherRequests()} << 8 |
         (sci_.interruptRequest() ? kSciRequest : 0);
}

const Hc11Registers::Source* Hc11Registers::winner() const {
  const std::uint32_t pending = requests();
  if (pending == 0) return nullptr;
  const Source* first = nullptr;
  for (const Source& source : kSources) {
    if ((pending & source.request) == 0) continue;
    if (source.select == (hprio_ & kPriorityBits)) return &source;
    if (first == nullptr) first = &source;
  }
  return first;
}

std::uint16_t Hc11Registers::interruptVector() const {
  const Source* source = winner();
  return source == nullptr ? 0 : source->vector;
}

bool Hc11Registers::timedWakeup(std::uint8_t ccr) const {
  if (copRunning_) return true;  // it will reset the CPU
  if ((ccr & cpu::kXirqMask) == 0 && timer_.compare5DrivesLow()) return true;
  return (ccr & cpu::kIrqMask) == 0 && (timer_.interruptsEnabled() || sci_.timedWakeup(ccr));
}

std::uint16_t Hc11Registers::takeResetRequest() { return std::exchange(resetRequest_, 0); }

void Hc11Registers::takePortWrites(std::vector<PortWrite>& into) {
  into.insert(into.end(), portWrites_.begin(), portWrites_.end());
  portWrites_.clear();
}

void Hc11Registers::setAnalogInput(int channel, std::uint8_t value) {
  if (channel >= 0 && channel < 8) adc_.setInput(channel, value, now());
}

std::uint8_t Hc11Registers::read(std::uint16_t offset) {
  if (Hc11Timer::owns(offset)) return timer_.read(offset, now());
  if (ownedBySci(offset)) return sci_.read(static_cast<std::uint16_t>(offset - kSci));
  if (Hc11Adc::owns(offset)) return adc_.read(offset, now());
  switch (offset) {
    case kPortb:
      return portB_;
    case kPortc:
      return portC_ & ddrC_;
    case kDdrc:
      return ddrC_;
    case kPortd:
      return portD_ & ddrD_;
    case kDdrd:
      return ddrD_;
    case kPorte: {
      std::uint8_t levels = 0;
      for (int channel = 0; channel < 8; ++channel) {
        if (adc_.input(channel) >= 0x80) levels |= static_cast<std::uint8_t>(1 << channel);
      }
      return levels;
    }
    case kOption:
      return option_;
    case kCoprst:
      return 0;
    case kHprio:
      return hprio_;
    case kInit:
      return init_;
    case kConfig:
      return config_;
    default:
      return plain_[offset];
  }
}

void Hc11Registers::write(std::uint16_t offset, std::uint8_t value) {
  if (Hc11Timer::owns(offset)) {
    timer_.write(offset, value, now());
    if (offset == Hc11Timer::kPorta) recordPortWrite('A', timer_.portA());
    return;
  }
  if (ownedBySci(offset)) {
    sci_.write(static_cast<std::uint16_t>(offset - kSci), value);
    return;
  }
  if (offset == Hc11Adc::kAdctl) {
    adc_.start(value, now(), (option_ & kPowerUpAdc) != 0);
    return;
  }
  switch (offset) {
    case kPortb:
      writePort('B', portB_, value);
      break;
    case kPortc:
      writePort('C', portC_, value);
      break;
    case kDdrc:
      ddrC_ = value;
      break;
    case kPortd:
      writePort('D', portD_, value & 0x3F);
      break;
    case kDdrd:
      ddrD_ = value & 0x3F;
      break;
    case kOption:
      writeProtected(option_, value, kOptionProtected);
      // A new watchdog rate starts a fresh period.
      if (inProtectedWindow() && copRunning_) copDeadline_ = now() + copPeriod();
      break;
    case kCoprst:
      if (value == 0xAA && copArmed_ && copRunning_) copDeadline_ = now() + copPeriod();
      copArmed_ = value == 0x55;
      break;
    case kHprio:
      // PSEL only, and only while interrupts are masked; the mode bits
      // belong to the chip's special modes.
      if (clock_ != nullptr && (clock_->registers().ccr & cpu::kIrqMask) != 0) {
        hprio_ = static_cast<std::uint8_t>((hprio_ & ~kPriorityBits) | (value & kPriorityBits));
      }
      break;
    case kInit:
      if (inProtectedWindow()) writeInit(value);
      break;
    case kConfig:
      config_ = value & 0x0F;
      break;
    case kPorte:
    case Hc11Adc::kAdr1:
    case Hc11Adc::kAdr1 + 1:
    case Hc11Adc::kAdr1 + 2:
    case Hc11Adc::kAdr1 + 3:
      break;  // inputs and results are read-only
    default:
      plain_[offset] = value;
  }
}

void Hc11Registers::writePort(char port, std::uint8_t& latch, std::uint8_t value) {
  latch = value;
  recordPortWrite(port, value);
}

void Hc11Registers::recordPortWrite(char port, std::uint8_t value) {
  if (portWrites_.size() == kMaxPortWrites) portWrites_.pop_front();
  portWrites_.push_back(PortWrite{port, value, now()});
}

void Hc11Registers::writeProtected(std::uint8_t& reg, std::uint8_t value, std::uint8_t protectedBits) {
  const std::uint8_t writable = inProtectedWindow() ? 0xFF : static_cast<std::uint8_t>(~protectedBits);
  reg = static_cast<std::uint8_t>((reg & ~writable) | (value & writable));
}

// The RAM's contents move with it; what stays behind is plain memory.
void Hc11Registers::writeInit(std::uint8_t value) {
  const auto ramAt = [](std::uint8_t init) { return static_cast<std::size_t>(init >> 4) << 12; };
  const std::size_t from = ramAt(init_);
  const std::size_t to = ramAt(value);
  if (from != to) std::copy_n(memory_.begin() + from, kRamSize, memory_.begin() + to);
  init_ = value;
}

}  // namespace boardsim
