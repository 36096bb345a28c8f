// A board under its own firmware on a random memory image: the 68HC11's
// register block (timer, SCI, A/D, COP, INIT) or the 6800's ACIA, poked by
// whatever the image's code does, with bytes typed, inputs moved and NMIs
// pulsed between slices. The first byte picks the board and how often the
// outside acts; the rest, repeated over 64 KB, is the memory. Time must
// only go forward, and every slice must end.
#include <cstddef>
#include <cstdint>

#include "boardsim/machine.h"

namespace {

constexpr int kSlices = 40;
constexpr std::uint64_t kSliceCycles = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t control = data[0];
  const auto kind = (control & 1) != 0 ? boardsim::BoardKind::m68hc11 : boardsim::BoardKind::m6800;
  boardsim::Machine machine(boardsim::personality(kind), boardsim::MachineMode::firmware);
  for (std::size_t address = 0; address < boardsim::kMemorySize; ++address) {
    machine.memory()[address] = data[1 + address % (size - 1)];
  }
  machine.powerOn();
  for (int slice = 0; slice < kSlices; ++slice) {
    const std::uint64_t before = machine.cycles();
    const boardsim::Outcome outcome = machine.run(kSliceCycles);
    if (machine.cycles() < before) __builtin_trap();
    if (outcome == boardsim::Outcome::sliceDone && machine.cycles() < before + kSliceCycles) __builtin_trap();
    if (outcome == boardsim::Outcome::softwareInterrupt || outcome == boardsim::Outcome::breakpoint ||
        outcome == boardsim::Outcome::waitingForInput) {
      __builtin_trap();  // the firmware takes these itself
    }
    if (outcome != boardsim::Outcome::sliceDone && outcome != boardsim::Outcome::executed) machine.powerOn();
    if ((control & 2) != 0) machine.line().type(static_cast<std::uint8_t>(slice));
    if ((control & 4) != 0) machine.setAnalogInput(slice % 8, static_cast<std::uint8_t>(slice * 37));
    if ((control & 8) != 0 && slice % 5 == 0) machine.nmi();
    machine.takePortWrites();
    machine.line().sent.clear();
  }
  return 0;
}
