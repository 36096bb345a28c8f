// Running the program: G and P start it, the caller runs it in slices,
// typed bytes go to its serial line and Esc or Ctrl+C stop it; T traces
// it one instruction at a time; BR keeps the breakpoints. Every stop ends
// with the reason (when there is more to say than the registers), the
// registers and the prompt.
#include <array>
#include <utility>

#include "bounded_run.h"
#include "monitor.h"
#include "monitor_text.h"
#include "register_text.h"

namespace boardsim {

namespace {

constexpr std::size_t kMaxTraceCount = 0xFF;
// Room for an address, an instruction and its operand before the registers.
constexpr std::size_t kTraceColumn = 22;

struct StopText {
  Outcome outcome;
  std::string_view text;  // empty: the registers say it all
};

constexpr std::array kStopTexts{
    StopText{Outcome::softwareInterrupt, ""},
    StopText{Outcome::breakpoint, ""},
    StopText{Outcome::waitForInterrupt, "WAI: no interrupt can come; stopped"},
    StopText{Outcome::stopInstruction, "STOP: the clock stopped"},
    StopText{Outcome::waitingForInput, "The program waits for a typed character: run it with G"},
};

std::string_view stopText(Outcome outcome) {
  for (const StopText& entry : kStopTexts) {
    if (entry.outcome == outcome) return entry.text;
  }
  return {};
}

// What the program sent, on lines of its own.
std::string programOutput(SerialLine& line) {
  std::string sent = std::exchange(line.sent, {});
  if (!sent.empty() && !sent.ends_with('\n')) sent += kCrLf;
  return sent;
}

}  // namespace

std::string Monitor::go(const Arguments& args) {
  if (args.size() > 1) return lineOf("What?");
  if (args.size() == 1) {
    const auto address = hexNumber(args[0], kMemorySize - 1);
    if (!address) return lineOf("What?");
    machine_.registers().pc = static_cast<std::uint16_t>(*address);
  }
  machine_.line().received.clear();  // typed before the run: meant for the monitor
  machine_.startRun();
  waitingForInput_ = false;
  mode_ = Mode::running;
  return {};
}

std::string Monitor::proceed(const Arguments& args) {
  if (!args.empty()) return lineOf("What?");
  return go(args);
}

std::string Monitor::runSlice(std::uint64_t cycles) {
  if (!runnable()) return {};
  const Outcome outcome = runBounded(machine_, cycles);
  std::string text = std::exchange(machine_.line().sent, {});
  if (outcome == Outcome::waitingForInput) {
    waitingForInput_ = true;
  } else if (outcome != Outcome::sliceDone && outcome != Outcome::executed) {
    text += std::string(kCrLf) + stopReport(outcome);
    text += prompt();  // after the report, which ends the run
  }
  return text;
}

Reply Monitor::receiveWhileRunning(char byte) {
  if (byte != kEscape && byte != kCtrlC) {
    machine_.line().type(static_cast<std::uint8_t>(byte));
    waitingForInput_ = false;
    return {};
  }
  std::string text = std::exchange(machine_.line().sent, {});
  mode_ = Mode::command;
  return {text + std::string(kCrLf) + lineOf("Stopped") + registerText() + prompt()};
}

std::string Monitor::stopReport(Outcome outcome) {
  mode_ = Mode::command;
  std::string text;
  if (outcome == Outcome::illegalOpcode) {
    const std::uint16_t at = machine_.illegalAddress();
    text += lineOf("Illegal opcode " + hexText(machine_.memory()[at], 2) + " at " + hexText(at, 4));
  } else if (const std::string_view reason = stopText(outcome); !reason.empty()) {
    text += lineOf(reason);
  }
  return text + registerText();
}

std::string Monitor::breakpoints(const Arguments& args) {
  if (args.size() == 1 && args[0] == "-") {
    machine_.clearBreakpoints();
  } else {
    for (const std::string_view word : args) {
      const auto address = hexNumber(word, kMemorySize - 1);
      if (!address) return lineOf("What?");
      if (!machine_.addBreakpoint(static_cast<std::uint16_t>(*address))) {
        return lineOf("Full: at most " + std::to_string(Machine::kMaxBreakpoints) + " breakpoints");
      }
    }
  }
  std::string list;
  for (const std::uint16_t address : machine_.breakpoints()) list += " " + hexText(address, 4);
  return lineOf("Breakpoints:" + (list.empty() ? std::string(" none") : list));
}

std::string Monitor::trace(const Arguments& args) {
  if (args.size() > 1) return lineOf("What?");
  const auto count = args.empty() ? std::optional<std::size_t>(1) : hexNumber(args[0], kMaxTraceCount);
  if (!count || *count == 0) return lineOf("What?");
  std::string text;
  for (std::size_t i = 0; i < *count; ++i) {
    const std::uint16_t pc = machine_.registers().pc;
    const Routine* routine = machine_.routineAt(pc);
    std::string step =
        hexText(pc, 4) + "  " + (routine ? std::string(routine->name) : machine_.disassemble(pc));
    const Outcome outcome = machine_.step();
    text += programOutput(machine_.line());
    if (outcome != Outcome::executed && outcome != Outcome::softwareInterrupt)
      return text + stopReport(outcome);
    step.resize(std::max(step.size() + 1, kTraceColumn), ' ');
    text += lineOf(step + registerLine(machine_.registers(), machine_.personality().hasY()));
    if (outcome == Outcome::softwareInterrupt) break;
  }
  return text;
}

}  // namespace boardsim
