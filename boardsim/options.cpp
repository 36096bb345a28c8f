#include "options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace boardsim {

namespace {

constexpr unsigned kMaxBusyMs = 60000;
constexpr std::size_t kMaxFloodBytes = 64u << 20;
// Far beyond any 6800-family part; a typo such as 20000 is refused.
constexpr double kMaxSpeedMhz = 1000;

// The type of max chooses Number: unsigned for --busy, std::size_t for --flood. The whole text has
// to be a number, so "12ms" and an empty value are refused, as is one too large for the type.
template <typename Number>
std::optional<Number> decimal(std::string_view text, Number max) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

// Applies a value to the options; false when the value is not acceptable.
using Setter = bool (*)(Options&, std::string_view value);

struct OptionRule {
  std::string_view name;
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  Setter apply;
  // Shapes boardsim's own monitor, so it means nothing beside --rom.
  bool monitorOnly = false;
};

constexpr unsigned kAnalogChannels = 8;

// "0=128,1=255": channel=value pairs, decimal.
bool setAnalogInputs(Options& o, std::string_view list) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view pair = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) return false;
    const auto channel = decimal(pair.substr(0, equals), kAnalogChannels - 1);
    const auto value = decimal(pair.substr(equals + 1), 255u);
    if (!channel || !value) return false;
    o.analogInputs.push_back({static_cast<int>(*channel), static_cast<std::uint8_t>(*value)});
    if (comma != std::string_view::npos && list.empty()) return false;  // a trailing comma
  }
  return !o.analogInputs.empty();
}

constexpr std::array kOptions{
    OptionRule{"--link", "PATH", "make PATH a symlink to the slave (replaces an old symlink)",
               [](Options& o, std::string_view v) { o.linkPath = v; return !v.empty(); }},
    OptionRule{"--no-echo", "", "do not echo typed characters",
               [](Options& o, std::string_view) { o.echo = false; return true; }, true},
    OptionRule{"--prompt", "TEXT", "the prompt sent after every line (default \">\")",
               [](Options& o, std::string_view v) { o.prompt = v; return !v.empty(); }, true},
    OptionRule{"--busy", "MS", "after each LOAD line: XOFF, MS milliseconds busy, XON",
               [](Options& o, std::string_view v) {
                 const auto ms = decimal(v, kMaxBusyMs);
                 if (ms) o.busyMs = *ms;
                 return ms.has_value();
               }, true},
    OptionRule{"--flood", "N", "bytes sent by the FLOOD command (default 4096)",
               [](Options& o, std::string_view v) {
                 const auto n = decimal(v, kMaxFloodBytes);
                 if (n) o.floodBytes = *n;
                 return n.has_value();
               }, true},
    OptionRule{"--flood-now", "", "send the flood at once on start",
               [](Options& o, std::string_view) { o.floodNow = true; return true; }, true},
    OptionRule{"--dump", "FILE", "write the 64 KB memory to FILE (binary) on exit",
               [](Options& o, std::string_view v) { o.dumpPath = v; return !v.empty(); }},
    OptionRule{"--log", "FILE", "write every byte received to FILE",
               [](Options& o, std::string_view v) { o.logPath = v; return !v.empty(); }},
    OptionRule{"--board", "NAME", "the board: 6800 (default) or 68hc11 (the evaluation board)",
               [](Options& o, std::string_view v) {
                 const Personality* board = findPersonality(v);
                 if (board) o.board = board->kind;
                 return board != nullptr;
               }},
    OptionRule{"--speed", "MHZ", "a program's E clock in MHz (default 2), or max: full speed",
               [](Options& o, std::string_view v) {
                 if (v == "max") {
                   o.speedMhz = 0;
                   return true;
                 }
                 double mhz = 0;
                 const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), mhz);
                 if (ec != std::errc() || end != v.data() + v.size() || !(mhz > 0 && mhz <= kMaxSpeedMhz)) return false;
                 o.speedMhz = mhz;
                 return true;
               }},
    OptionRule{"--rom", "FILE", "run the board's own firmware from FILE (S19; repeat for more files)",
               [](Options& o, std::string_view v) { o.romPaths.emplace_back(v); return !v.empty(); }},
    OptionRule{"--ports", "FILE", "write a line to FILE for every write to an output port",
               [](Options& o, std::string_view v) { o.portsPath = v; return !v.empty(); }},
    OptionRule{"--adc", "CH=V,...", "A/D inputs: channel 0-7 = result 0-255, e.g. 0=128,1=255",
               setAnalogInputs},
    OptionRule{"--help", "", "show this text",
               [](Options& o, std::string_view) { o.help = true; return true; }},
    OptionRule{"--version", "", "show the version",
               [](Options& o, std::string_view) { o.version = true; return true; }},
};

// Names must match exactly; neither short forms nor "--speed=4" are found.
const OptionRule* findOption(std::string_view name) {
  for (const OptionRule& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv) {
  ParsedOptions parsed;
  std::string_view monitorOption;  // the first one given
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    const OptionRule* option = findOption(word);
    if (option == nullptr) {
      parsed.error = "unknown option " + std::string(word);
      return parsed;
    }
    std::string_view value;
    if (!option->valueName.empty()) {
      if (i + 1 == argc) {
        parsed.error = std::string(word) + " needs a value " + std::string(option->valueName);
        return parsed;
      }
      value = argv[++i];
    }
    if (!option->apply(parsed.options, value)) {
      parsed.error = "bad value \"" + std::string(value) + "\" for " + std::string(word);
      return parsed;
    }
    if (option->monitorOnly && monitorOption.empty()) monitorOption = option->name;
  }
  if (!parsed.options.romPaths.empty() && !monitorOption.empty()) {
    parsed.error = std::string(monitorOption) + " shapes boardsim's own monitor; with --rom the board's firmware "
                   "answers the line, so leave " + std::string(monitorOption) + " out";
  }
  return parsed;
}

std::string usageText() {
  std::string text =
      "Usage: boardsim [OPTION]...\n"
      "A simulated board on a pseudo-terminal. Prints the slave device path,\n"
      "then answers on it until SIGINT, SIGTERM or SIGHUP. Commands of its own\n"
      "monitor on the line: LOAD T (S-records up to S9), MD, MM, RM, G, BR, T,\n"
      "P, FLOOD, HELP; HELP on the line lists them for the chosen board.\n"
      "With --rom the board runs your firmware instead, from its reset vector:\n"
      "the line then carries only what the firmware's serial chip sends.\n\n"
      "Options:\n";
  for (const OptionRule& option : kOptions) {
    std::string left = "  " + std::string(option.name);
    if (!option.valueName.empty()) left += " " + std::string(option.valueName);
    left.resize(std::max<std::size_t>(left.size() + 1, 22), ' ');
    text += left + std::string(option.help) + "\n";
  }
  return text;
}

std::string versionText() { return "boardsim (KORVIDANE) " KORV_VERSION "\n"; }

}  // namespace boardsim
