#pragma once
// The board run by its own firmware: the user's ROM images in memory, the
// CPU started from the reset vector and running on and on. None of
// boardsim's monitor is on the line: a typed byte goes to the serial chip,
// whatever it is (XON, XOFF and NUL too), and what the chip sends is all
// the line carries.
//
// A CPU in WAI or STOP waits for an interrupt; when only a typed character
// can bring one, the firmware is not runnable until a byte arrives, so the
// host sleeps instead of spinning. An illegal opcode halts the CPU for good,
// as nothing on the line could restart it; the host is told why.
#include <cstdint>
#include <string>
#include <utility>

#include "board_program.h"
#include "machine.h"
#include "personality.h"

namespace boardsim {

class Firmware final : public BoardProgram {
 public:
  explicit Firmware(const Personality& personality);

  // Once the images are in memory: PC from the reset vector.
  void powerOn();

  Reply receive(char byte) override;
  bool runnable() const override { return state_ == State::running; }
  std::string runSlice(std::uint64_t cycles) override;
  bool obeysFlowControl() const override { return false; }
  Machine& machine() override { return machine_; }

  // Why the CPU halted.
  std::string takeNotice() override { return std::exchange(haltNotice_, {}); }
  // The board's clocks ran on while its CPU waited.
  void rested(std::uint64_t cycles) override { machine_.passIdleTime(cycles); }

 private:
  enum class State { running, waitingForInterrupt, halted };

  Machine machine_;
  State state_ = State::running;
  std::string haltNotice_;
};

}  // namespace boardsim
