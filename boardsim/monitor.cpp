#include "monitor.h"

#include <array>
#include <utility>

#include "flood_pattern.h"
#include "monitor_text.h"
#include "register_text.h"
#include "run_pacer.h"
#include "srecord.h"

namespace boardsim {

namespace {

constexpr char kBackspace = 0x08;
constexpr char kDelete = 0x7F;
// Longer than any S-record line (S1 with 255 bytes is 514 characters).
constexpr std::size_t kMaxLineLength = 600;
constexpr std::size_t kDefaultDumpCount = 0x40;
// A PC's cursor and function keys: NUL, then the key's scan code.
constexpr char kKeyPrefix = 0x00;
constexpr std::uint8_t kUpScanCode = 0x48;

struct RecordErrorText {
  RecordError error;
  std::string_view text;
};

constexpr std::array kRecordErrorTexts{
    RecordErrorText{RecordError::NotARecord, "Not an S-record"},
    RecordErrorText{RecordError::Malformed, "Bad S-record"},
    RecordErrorText{RecordError::BadChecksum, "Checksum error"},
    RecordErrorText{RecordError::Unsupported, "Only S0, S1, S5 and S9 records fit this board"},
};
// Counts on None being 0 and Unsupported being last: four rows, so Unsupported must be 4. Put a
// new error before Unsupported and the build fails until it has a row.
static_assert(kRecordErrorTexts.size() == static_cast<std::size_t>(RecordError::Unsupported));

std::string_view recordErrorText(RecordError error) {
  for (const auto& entry : kRecordErrorTexts) {
    if (entry.error == error) return entry.text;
  }
  return "?";
}

// These two are opposites, so each board has exactly one of the two MD rows, the one whose help
// matches how memoryDump() reads the second number.
bool dumpsToLastAddress(const Personality& p) { return p.dumpTakesLastAddress; }
bool dumpsACount(const Personality& p) { return !p.dumpTakesLastAddress; }

struct Command {
  std::string_view name;
  Monitor::Handler handler;
  std::string_view help;
  bool (*onBoard)(const Personality&) = nullptr;  // exists on the boards that pass; null: on all
};

}  // namespace

// Commands in the order HELP lists them; names are upper case.
struct CommandTable {
  // The handlers are private to Monitor, so their addresses can only be taken inside this struct,
  // which Monitor names as a friend. It has to stay outside the unnamed namespace, or it would be
  // a different type from that friend.
  static constexpr std::array kCommands{
      Command{"LOAD", &Monitor::load, "LOAD T           load S-records from this line, up to S9"},
      Command{"MD", &Monitor::memoryDump, "MD addr [count]  dump memory (hex address, hex count)", dumpsACount},
      Command{"MD", &Monitor::memoryDump, "MD addr [addr2]  dump memory from addr to addr2 (hex)", dumpsToLastAddress},
      Command{"MM", &Monitor::memoryModify, "MM addr          modify memory, a byte a line: hex, Enter skips, - back, . ends"},
      Command{"RM", &Monitor::registerModify, "RM               show the registers and modify them one a line, . ends"},
      Command{"G", &Monitor::go, "G [addr]         run from addr (or PC) until SWI, a breakpoint, Esc or Ctrl+C"},
      Command{"BR", &Monitor::breakpoints, "BR [addr]...     set breakpoints (at most 4), list them; BR - clears them"},
      Command{"T", &Monitor::trace, "T [n]            trace n instructions (hex, default 1), registers after each"},
      Command{"P", &Monitor::proceed, "P                proceed from a breakpoint"},
      Command{"FLOOD", &Monitor::flood, "FLOOD            send a block of test text"},
      Command{"HELP", &Monitor::help, "HELP             list the commands"},
  };

  static bool available(const Command& command, const Personality& board) {
    return command.onBoard == nullptr || command.onBoard(board);
  }
};

// machine_ reads settings_, not the moved-from parameter; this relies on settings_ being declared
// before machine_ in the class.
Monitor::Monitor(MonitorSettings settings)
    : settings_(std::move(settings)), machine_(personality(settings_.board)) {}

// Keeps only the text. A caller that has to act after each LOAD line needs loadLineTaken and so
// must feed the bytes one at a time.
std::string Monitor::receive(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += receive(byte).text;
  return text;
}

Reply Monitor::receive(char byte) {
  if (running()) return receiveWhileRunning(byte);
  if (std::exchange(scanCodeFollows_, false)) return pcKey(static_cast<std::uint8_t>(byte));
  if (byte == kKeyPrefix) {
    scanCodeFollows_ = true;
    return {};
  }
  if (byte == '\r') {
    const bool wasLoading = loading();
    std::string text = endLine();
    return {std::move(text), wasLoading};
  }
  if (byte == kCtrlC) return {cancel()};
  if (byte == kBackspace || byte == kDelete) {
    if (line_.empty()) return {};
    line_.pop_back();
    return {settings_.echo ? "\b \b" : ""};
  }
  // Line feeds (an uploader may add them) and other control bytes are ignored.
  if (static_cast<unsigned char>(byte) < 0x20 || static_cast<unsigned char>(byte) > 0x7E) return {};
  if (line_.size() >= kMaxLineLength) return {};
  line_ += byte;
  return {settings_.echo ? std::string(1, byte) : ""};
}

Reply Monitor::pcKey(std::uint8_t scanCode) {
  if (scanCode != kUpScanCode || mode_ != Mode::command) return {};
  std::string text;
  if (settings_.echo) {
    for (std::size_t i = 0; i < line_.size(); ++i) text += "\b \b";
    text += lastCommand_;
  }
  line_ = lastCommand_;
  return {std::move(text)};
}

std::string Monitor::endLine() {
  const std::string line = std::exchange(line_, {});
  std::string output;
  switch (mode_) {
    case Mode::loading:
      output = takeLoadLine(line);
      break;
    case Mode::modifyingMemory:
      output = takeMemoryValue(line);
      break;
    case Mode::modifyingRegisters:
      output = takeRegisterValue(line);
      break;
    case Mode::command:
    case Mode::running:
      if (!line.empty()) lastCommand_ = line;
      output = runCommand(line);
      break;
  }
  return std::string(kCrLf) + output + prompt();
}

// What the board sends when it waits for the next line.
std::string Monitor::prompt() {
  switch (mode_) {
    case Mode::modifyingMemory:
      return hexText(modifyAddress_, 4) + " " + hexText(machine_.memory()[modifyAddress_], 2) + " ";
    case Mode::modifyingRegisters:
      return fieldText(registerFields()[modifyField_], machine_.registers()) + " ";
    case Mode::running:
      return {};
    case Mode::command:
    case Mode::loading:
      break;
  }
  return settings_.prompt;
}

// Drops the half-typed line and leaves any mode. Bytes already stored by LOAD or MM, and registers
// already set, keep their new values.
std::string Monitor::cancel() {
  line_.clear();
  const bool wasLoading = std::exchange(mode_, Mode::command) == Mode::loading;
  return std::string(kCrLf) + (wasLoading ? lineOf("Load cancelled") : "") + settings_.prompt;
}

std::string Monitor::runCommand(std::string_view line) {
  const Arguments words = splitWords(line);
  if (words.empty()) return {};
  for (const auto& command : CommandTable::kCommands) {
    // The board test is part of the match because MD has two rows; by name alone the first would
    // be taken on both boards.
    if (sameWord(words.front(), command.name) && CommandTable::available(command, machine_.personality())) {
      return (this->*command.handler)(Arguments(words.begin() + 1, words.end()));
    }
  }
  return lineOf("What?");
}

// A bad record is counted and reported but changes no memory, and loading goes on. Blank lines
// count neither as records nor as errors.
std::string Monitor::takeLoadLine(std::string_view line) {
  if (line.find_first_not_of(' ') == std::string_view::npos) return {};
  const RecordCheck check = checkRecord(line);
  if (check.error != RecordError::None) {
    ++loadErrors_;
    return lineOf(recordErrorText(check.error));
  }
  // Counts each accepted record, not just those with data: one S0, two S1 and the S9 give 4.
  ++loadedRecords_;
  const SRecord& record = check.record;
  Memory& memory = machine_.memory();
  if (record.type == '1') {
    // Data running past the top wraps: four bytes at FFFE land in FFFE, FFFF, 0000 and 0001.
    for (std::size_t i = 0; i < record.data.size(); ++i) memory[(record.address + i) % kMemorySize] = record.data[i];
  }
  if (record.type != '9') return {};
  // The S9 address is where the program starts, so G alone runs it; 0000
  // is what assemblers write when the source names no start.
  if (record.address != 0) machine_.registers().pc = record.address;
  mode_ = Mode::command;
  return lineOf("Load done, records: " + std::to_string(loadedRecords_) + ", errors: " + std::to_string(loadErrors_));
}

std::string Monitor::load(const Arguments& args) {
  // A bare LOAD is taken as LOAD T; any other argument is refused before the mode changes.
  if (args.size() > 1 || (args.size() == 1 && !sameWord(args[0], "T"))) return lineOf("What?");
  mode_ = Mode::loading;
  loadedRecords_ = 0;
  loadErrors_ = 0;
  return {};
}

std::string Monitor::memoryDump(const Arguments& args) {
  if (args.empty() || args.size() > 2) return lineOf("What?");
  const auto address = hexNumber(args[0], kMemorySize - 1);
  if (!address) return lineOf("What?");
  std::optional<std::size_t> count = kDefaultDumpCount;
  if (args.size() == 2 && machine_.personality().dumpTakesLastAddress) {
    const auto last = hexNumber(args[1], kMemorySize - 1);
    // Both ends are included, so 1000 to 100F gives 16 bytes. A last address below the first
    // leaves count empty and is answered with "What?".
    count = last && *last >= *address ? std::optional<std::size_t>(*last - *address + 1) : std::nullopt;
  } else if (args.size() == 2) {
    // The limit is one higher than for an address, so a count of 10000 can cover the whole memory.
    count = hexNumber(args[1], kMemorySize);
  }
  if (!count) return lineOf("What?");
  return dumpLines(machine_.memory(), static_cast<std::uint16_t>(*address), *count);
}

std::string Monitor::help(const Arguments&) {
  std::string text;
  for (const auto& command : CommandTable::kCommands) {
    if (CommandTable::available(command, machine_.personality())) text += lineOf(command.help);
  }
  text += lineOf("Board: " + std::string(machine_.personality().description));
  return text + lineOf("Speed: " + speedText(settings_.speedMhz));
}

std::string Monitor::flood(const Arguments& args) {
  if (!args.empty()) return lineOf("What?");
  std::string text = floodText(settings_.floodBytes);
  // endLine() appends the prompt directly, so the block must end its own line first.
  if (!text.empty() && !text.ends_with(kCrLf)) text += kCrLf;
  return text;
}

}  // namespace boardsim
