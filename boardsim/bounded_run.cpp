#include "bounded_run.h"

#include <algorithm>

#include "output_queue.h"

namespace boardsim {

namespace {

// Few enough that one step sends little beyond the bound: a served routine
// costs the line time of every byte it sends.
constexpr std::uint64_t kStepCycles = 10'000;

}  // namespace

Outcome runBounded(Machine& machine, std::uint64_t cycles) {
  const std::uint64_t end = machine.cycles() + cycles;
  while (machine.cycles() < end) {
    if (machine.line().sent.size() >= OutputQueue::kFull) return Outcome::sliceDone;
    const Outcome outcome = machine.run(std::min(kStepCycles, end - machine.cycles()));
    if (outcome != Outcome::sliceDone) return outcome;
  }
  return Outcome::sliceDone;
}

}  // namespace boardsim
