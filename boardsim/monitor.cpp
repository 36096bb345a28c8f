#include "monitor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "flood_pattern.h"
#include "srecord.h"

namespace boardsim {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr char kCtrlC = 0x03;
constexpr char kBackspace = 0x08;
constexpr char kDelete = 0x7F;
// Longer than any S-record line (S1 with 255 bytes is 514 characters).
constexpr std::size_t kMaxLineLength = 600;
constexpr std::size_t kDefaultDumpCount = 0x40;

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
static_assert(kRecordErrorTexts.size() == static_cast<std::size_t>(RecordError::Unsupported));

std::string_view recordErrorText(RecordError error) {
  for (const auto& entry : kRecordErrorTexts) {
    if (entry.error == error) return entry.text;
  }
  return "?";
}

bool sameWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == y; });
}

Monitor::Arguments splitWords(std::string_view line) {
  Monitor::Arguments words;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(' ', pos)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find(' ', pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

std::optional<std::size_t> hexNumber(std::string_view text, std::size_t max) {
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

std::string lineOf(std::string_view text) { return std::string(text) + std::string(kCrLf); }

}  // namespace

// Commands in the order HELP lists them; names are upper case.
struct CommandTable {
  struct Command {
    std::string_view name;
    Monitor::Handler handler;
    std::string_view help;
  };
  static constexpr std::array kCommands{
      Command{"LOAD", &Monitor::load, "LOAD T           load S-records from this line, up to S9"},
      Command{"MD", &Monitor::memoryDump, "MD addr [count]  dump memory (hex address, hex count)"},
      Command{"FLOOD", &Monitor::flood, "FLOOD            send a block of test text"},
      Command{"HELP", &Monitor::help, "HELP             list the commands"},
  };
};

Monitor::Monitor(MonitorSettings settings) : settings_(std::move(settings)) {}

std::string Monitor::receive(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) text += receive(byte).text;
  return text;
}

Reply Monitor::receive(char byte) {
  if (byte == '\r') {
    const bool wasLoading = loading_;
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

std::string Monitor::endLine() {
  const std::string line = std::exchange(line_, {});
  const std::string output = loading_ ? takeLoadLine(line) : runCommand(line);
  return std::string(kCrLf) + output + settings_.prompt;
}

std::string Monitor::cancel() {
  line_.clear();
  const bool wasLoading = std::exchange(loading_, false);
  return std::string(kCrLf) + (wasLoading ? lineOf("Load cancelled") : "") + settings_.prompt;
}

std::string Monitor::runCommand(std::string_view line) {
  const Arguments words = splitWords(line);
  if (words.empty()) return {};
  for (const auto& command : CommandTable::kCommands) {
    if (sameWord(words.front(), command.name)) {
      return (this->*command.handler)(Arguments(words.begin() + 1, words.end()));
    }
  }
  return lineOf("What?");
}

std::string Monitor::takeLoadLine(std::string_view line) {
  if (line.find_first_not_of(' ') == std::string_view::npos) return {};
  const RecordCheck check = checkRecord(line);
  if (check.error != RecordError::None) {
    ++loadErrors_;
    return lineOf(recordErrorText(check.error));
  }
  ++loadedRecords_;
  const SRecord& record = check.record;
  if (record.type == '1') {
    for (std::size_t i = 0; i < record.data.size(); ++i) memory_[(record.address + i) % kMemorySize] = record.data[i];
  }
  if (record.type != '9') return {};
  loading_ = false;
  return lineOf("Load done, records: " + std::to_string(loadedRecords_) + ", errors: " + std::to_string(loadErrors_));
}

std::string Monitor::load(const Arguments& args) {
  if (args.size() > 1 || (args.size() == 1 && !sameWord(args[0], "T"))) return lineOf("What?");
  loading_ = true;
  loadedRecords_ = 0;
  loadErrors_ = 0;
  return {};
}

std::string Monitor::memoryDump(const Arguments& args) {
  if (args.empty() || args.size() > 2) return lineOf("What?");
  const auto address = hexNumber(args[0], kMemorySize - 1);
  const auto count = args.size() == 2 ? hexNumber(args[1], kMemorySize) : kDefaultDumpCount;
  if (!address || !count) return lineOf("What?");
  return dumpLines(memory_, static_cast<std::uint16_t>(*address), *count);
}

std::string Monitor::help(const Arguments&) {
  std::string text;
  for (const auto& command : CommandTable::kCommands) text += lineOf(command.help);
  return text;
}

std::string Monitor::flood(const Arguments& args) {
  if (!args.empty()) return lineOf("What?");
  std::string text = floodText(settings_.floodBytes);
  if (!text.empty() && !text.ends_with(kCrLf)) text += kCrLf;
  return text;
}

}  // namespace boardsim
