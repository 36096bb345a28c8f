// Motorola syntax, upper case: "LDAA #$12", "STAA $40", "JMP $E000",
// "LDAA $05,X", "BNE $0104" (the target, not the offset), "BSET $12 #$34",
// "BRCLR $05,Y #$80 $0110".
#include <cctype>
#include <cstdio>

#include "cpu/core.h"
#include "opcode_table.h"

namespace cpu {
namespace {

std::string hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "$%0*X", digits, value);
  return text;
}

std::string upper(const char* text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

Disassembly disassemble(Model model, Bus& bus, std::uint16_t address) {
  const auto at = [&](int offset) { return bus.read(static_cast<std::uint16_t>(address + offset)); };
  const std::uint8_t first = at(0);
  const int page = pageOfPrefix(model, first);
  const int prefixLength = page == 0 ? 0 : 1;
  const Opcode* opcode = findOpcode(model, page, at(prefixLength));
  if (opcode == nullptr) return {"FCB " + hex(first, 2), 1};

  const int length = instructionLength(*opcode);
  const int operand = prefixLength + 1;
  const auto byte = [&](int index) { return hex(at(operand + index), 2); };
  const auto word = [&] { return hex(static_cast<unsigned>(at(operand) << 8 | at(operand + 1)), 4); };
  const auto target = [&](int offsetIndex) {
    const auto offset = static_cast<std::int8_t>(at(operand + offsetIndex));
    return hex(static_cast<std::uint16_t>(address + length + offset), 4);
  };

  std::string text = upper(opcode->mnemonic);
  switch (opcode->mode) {
    case Mode::inh:
      return {text, length};
    case Mode::imm8:
      text += " #" + byte(0);
      break;
    case Mode::imm16:
      text += " #" + word();
      break;
    case Mode::dir:
      text += " " + byte(0);
      break;
    case Mode::ext:
      text += " " + word();
      break;
    case Mode::idx:
      text += " " + byte(0) + ",X";
      break;
    case Mode::idy:
      text += " " + byte(0) + ",Y";
      break;
    case Mode::rel:
      text += " " + target(0);
      break;
    case Mode::bitDir:
      text += " " + byte(0) + " #" + byte(1);
      break;
    case Mode::bitIdx:
      text += " " + byte(0) + ",X #" + byte(1);
      break;
    case Mode::bitIdy:
      text += " " + byte(0) + ",Y #" + byte(1);
      break;
    case Mode::bitBranchDir:
      text += " " + byte(0) + " #" + byte(1) + " " + target(2);
      break;
    case Mode::bitBranchIdx:
      text += " " + byte(0) + ",X #" + byte(1) + " " + target(2);
      break;
    case Mode::bitBranchIdy:
      text += " " + byte(0) + ",Y #" + byte(1) + " " + target(2);
      break;
  }
  return {text, length};
}

}  // namespace cpu
