// MM and RM: memory and registers changed one value a line. The prompt
// shows what is there now ("1000 86 ", "P-1000 "); a hex value replaces it
// and moves on, an empty line moves on, "-" (MM) goes back, "." ends.
#include "monitor.h"
#include "monitor_text.h"
#include "register_text.h"

namespace boardsim {

namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string Monitor::memoryModify(const Arguments& args) {
  const auto address = args.size() == 1 ? hexNumber(args[0], kMemorySize - 1) : std::nullopt;
  if (!address) return lineOf("What?");
  modifyAddress_ = static_cast<std::uint16_t>(*address);
  mode_ = Mode::modifyingMemory;
  return {};
}

std::string Monitor::takeMemoryValue(std::string_view line) {
  const std::string_view value = trimmed(line);
  if (value == ".") {
    mode_ = Mode::command;
    return {};
  }
  if (value == "-" || value == "^") {
    --modifyAddress_;
    return {};
  }
  if (!value.empty()) {
    const auto byte = hexNumber(value, 0xFF);
    if (!byte) return lineOf("What?");
    machine_.memory()[modifyAddress_] = static_cast<std::uint8_t>(*byte);
  }
  ++modifyAddress_;
  return {};
}

std::string Monitor::registerModify(const Arguments& args) {
  if (!args.empty()) return lineOf("What?");
  modifyField_ = 0;
  mode_ = Mode::modifyingRegisters;
  return registerText();
}

std::string Monitor::takeRegisterValue(std::string_view line) {
  const std::string_view value = trimmed(line);
  const RegisterField& field = registerFields()[modifyField_];
  if (value == ".") {
    mode_ = Mode::command;
    return registerText();
  }
  if (!value.empty()) {
    const auto number = hexNumber(value, field.wide ? 0xFFFF : 0xFF);
    if (!number) return lineOf("What?");
    field.set(machine_.registers(), static_cast<std::uint16_t>(*number));
  }
  ++modifyField_;
  skipRegistersNotShown();
  if (modifyField_ < registerFields().size()) return {};
  mode_ = Mode::command;
  return registerText();
}

// RM walks the fields the board shows: no Y on a 6800.
void Monitor::skipRegistersNotShown() {
  const auto fields = registerFields();
  while (modifyField_ < fields.size() && fields[modifyField_].name == 'Y' && !machine_.personality().hasY()) {
    ++modifyField_;
  }
}

std::string Monitor::registerText() {
  return lineOf(registerLine(machine_.registers(), machine_.personality().hasY()));
}

}  // namespace boardsim
