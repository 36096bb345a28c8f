#pragma once
// The board's monitor program, without any device: bytes typed on the
// serial line go in, the bytes the board answers come out. It assembles a
// line with echo and backspace, and on carriage return answers CR LF, the
// command's output and the prompt. Commands are case-insensitive; anything
// unknown answers "What?".
//
// Some commands take the following lines: LOAD T takes S-records up to S9,
// each answered by the prompt so an uploader that waits for the prompt
// keeps going; MM and RM take one value a line, prompting with the address
// or register they change. G and P start the program: from then on typed
// bytes go to the program's serial line (Esc or Ctrl+C stop it) and the
// caller runs it in slices with runSlice() until it stops and the prompt
// comes back.
//
// A PC's cursor and function keys arrive as two bytes, NUL and the key's
// scan code. The monitor takes the pair as one key: Up brings back the last
// command line, every other such key is ignored, so Home (NUL 'G') cannot
// start the program nor F1 (NUL ';') become part of a command.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board_program.h"
#include "machine.h"
#include "memory_dump.h"
#include "personality.h"

namespace boardsim {

struct MonitorSettings {
  bool echo = true;
  std::string prompt = ">";
  std::size_t floodBytes = 4096;  // sent by the FLOOD command
  BoardKind board = BoardKind::m6800;
  double speedMhz = 2.0;  // a running program's E clock, shown by HELP; 0 is as fast as it can
};

class Monitor final : public BoardProgram {
 public:
  explicit Monitor(MonitorSettings settings);

  Reply receive(char byte) override;
  // All replies to a run of bytes, joined.
  std::string receive(std::string_view bytes);

  // A program runs (between G or P and its stop).
  bool running() const { return mode_ == Mode::running; }
  // It runs and is not waiting for a character to be typed.
  bool runnable() const override { return running() && !waitingForInput_; }
  // Runs the program for up to `cycles` E-clock cycles; returns what it
  // sent, and when it stopped, the reason, the registers and the prompt.
  std::string runSlice(std::uint64_t cycles) override;
  bool obeysFlowControl() const override { return true; }
  Machine& machine() override { return machine_; }

  const Memory& memory() const { return machine_.memory(); }
  bool loading() const { return mode_ == Mode::loading; }

  using Arguments = std::vector<std::string_view>;
  using Handler = std::string (Monitor::*)(const Arguments&);

 private:
  enum class Mode { command, loading, modifyingMemory, modifyingRegisters, running };

  std::string endLine();
  std::string prompt();
  std::string runCommand(std::string_view line);
  std::string takeLoadLine(std::string_view line);
  std::string takeMemoryValue(std::string_view line);
  std::string takeRegisterValue(std::string_view line);
  std::string cancel();
  // The key whose scan code followed a NUL.
  Reply pcKey(std::uint8_t scanCode);
  Reply receiveWhileRunning(char byte);
  // The reason a run or trace stopped and the registers; back to commands.
  std::string stopReport(Outcome outcome);
  std::string registerText();
  void skipRegistersNotShown();

  std::string load(const Arguments& args);
  std::string memoryDump(const Arguments& args);
  std::string memoryModify(const Arguments& args);
  std::string registerModify(const Arguments& args);
  std::string go(const Arguments& args);
  std::string proceed(const Arguments& args);
  std::string breakpoints(const Arguments& args);
  std::string trace(const Arguments& args);
  std::string help(const Arguments& args);
  std::string flood(const Arguments& args);

  friend struct CommandTable;

  MonitorSettings settings_;
  Machine machine_;
  Mode mode_ = Mode::command;
  std::string line_;
  std::size_t loadedRecords_ = 0;
  std::size_t loadErrors_ = 0;
  std::uint16_t modifyAddress_ = 0;  // MM's current address
  std::size_t modifyField_ = 0;      // RM's current register
  bool waitingForInput_ = false;
  bool scanCodeFollows_ = false;  // a NUL came: the next byte names a PC key
  std::string lastCommand_;
};

}  // namespace boardsim
