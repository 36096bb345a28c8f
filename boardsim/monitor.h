#pragma once
// The board's monitor program, without any device: bytes typed on the
// serial line go in, the bytes the board answers come out. It assembles a
// line with echo and backspace, and on carriage return answers CR LF, the
// command's output and the prompt. LOAD T switches to loading: every line
// up to the S9 record is checked and stored, and answered by the prompt so
// an uploader that waits for the prompt after each line keeps going.
// Commands are case-insensitive; anything unknown answers "What?".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "memory_dump.h"

namespace boardsim {

struct MonitorSettings {
  bool echo = true;
  std::string prompt = ">";
  std::size_t floodBytes = 4096;  // sent by the FLOOD command
};

struct Reply {
  std::string text;
  bool loadLineTaken = false;  // a line of a LOAD was just handled
};

class Monitor {
 public:
  explicit Monitor(MonitorSettings settings);

  Reply receive(char byte);
  // All replies to a run of bytes, joined.
  std::string receive(std::string_view bytes);

  const Memory& memory() const { return memory_; }
  bool loading() const { return loading_; }

  using Arguments = std::vector<std::string_view>;
  using Handler = std::string (Monitor::*)(const Arguments&);

 private:
  std::string endLine();
  std::string runCommand(std::string_view line);
  std::string takeLoadLine(std::string_view line);
  std::string cancel();

  std::string load(const Arguments& args);
  std::string memoryDump(const Arguments& args);
  std::string help(const Arguments& args);
  std::string flood(const Arguments& args);

  friend struct CommandTable;

  MonitorSettings settings_;
  Memory memory_{};
  std::string line_;
  bool loading_ = false;
  std::size_t loadedRecords_ = 0;
  std::size_t loadErrors_ = 0;
};

}  // namespace boardsim
