// Runs a core on a random memory image: the first byte chooses the model and
// when the interrupt lines move; the rest, repeated over all 64 KB, is the
// memory (reset vector included). Every step is also disassembled. A core
// that waits is woken by an interrupt and an illegal opcode is stepped over,
// so a run explores as much code as it can in its step budget.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "cpu/core.h"

namespace {

class Image final : public cpu::Bus {
 public:
  std::array<std::uint8_t, 65536> bytes{};
  std::uint8_t read(std::uint16_t address) override { return bytes[address]; }
  void write(std::uint16_t address, std::uint8_t value) override { bytes[address] = value; }
};

constexpr int kSteps = 5000;
constexpr cpu::Model kModels[] = {cpu::Model::m6800, cpu::Model::m6801, cpu::Model::m68hc11};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t control = data[0];
  const std::uint8_t* image = data + 1;
  const std::size_t imageSize = size - 1;
  auto memory = std::make_unique<Image>();
  for (std::size_t address = 0; address < memory->bytes.size(); ++address) {
    memory->bytes[address] = image[address % imageSize];
  }
  const cpu::Model model = kModels[(control & 3) % 3];
  const int irqPeriod = 64 << ((control >> 2) & 7);
  cpu::Core core(model, *memory);
  core.reset();

  for (int step = 0; step < kSteps; ++step) {
    const cpu::Disassembly line = cpu::disassemble(model, *memory, core.registers().pc);
    if (line.text.empty() || line.length < 1 || line.length > 5) __builtin_trap();
    if (step % irqPeriod == 0) core.setIrq((step / irqPeriod) & 1);
    if (control & 0x80 && step % 1000 == 999) core.setXirq((step / 1000) & 1);

    const std::uint64_t cyclesBefore = core.cycles();
    switch (core.step()) {
      case cpu::StepResult::executed:
        if (core.cycles() <= cyclesBefore) __builtin_trap();  // every instruction takes time
        break;
      case cpu::StepResult::waiting:
      case cpu::StepResult::stopped:
        if (model == cpu::Model::m68hc11) {
          core.setXirq(true);
          core.registers().ccr &= static_cast<std::uint8_t>(~cpu::kXirqMask);
        } else {
          core.nmi();
        }
        break;
      case cpu::StepResult::illegalOpcode:
        if (core.illegalAddress() != core.registers().pc) __builtin_trap();
        ++core.registers().pc;
        break;
    }
  }
  return 0;
}
