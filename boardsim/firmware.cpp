#include "firmware.h"

#include <utility>

#include "bounded_run.h"
#include "monitor_text.h"

namespace boardsim {

Firmware::Firmware(const Personality& personality) : machine_(personality, MachineMode::firmware) {}

void Firmware::powerOn() {
  machine_.powerOn();
  state_ = State::running;
}

Reply Firmware::receive(char byte) {
  machine_.line().type(static_cast<std::uint8_t>(byte));
  // The chip may now ask for the interrupt the CPU waits for; the next
  // slice finds out, and goes back to waiting if it does not.
  if (state_ == State::waitingForInterrupt) state_ = State::running;
  return {};
}

std::string Firmware::runSlice(std::uint64_t cycles) {
  if (!runnable()) return {};
  switch (runBounded(machine_, cycles)) {
    case Outcome::waitForInterrupt:
    case Outcome::stopInstruction:
    case Outcome::waitingForInput:
      state_ = State::waitingForInterrupt;
      break;
    case Outcome::illegalOpcode: {
      const std::uint16_t at = machine_.illegalAddress();
      haltNotice_ = "illegal opcode $" + hexText(machine_.memory()[at], 2) + " at $" + hexText(at, 4) +
                    ": the CPU has halted; restart boardsim to reset the board";
      state_ = State::halted;
      break;
    }
    case Outcome::executed:
    case Outcome::sliceDone:
      // A WAI only a typed byte can end spends its slices idle: rest
      // until one comes rather than run them.
      if (machine_.sleeping()) state_ = State::waitingForInterrupt;
      break;
    case Outcome::softwareInterrupt:  // not in firmware mode: SWI goes through its vector
    case Outcome::breakpoint:         // none are set
      break;
  }
  return std::exchange(machine_.line().sent, {});
}

}  // namespace boardsim
