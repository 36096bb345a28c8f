#pragma once
// The registers as an evaluation-board monitor shows them, one line:
// "P-1000 Y-0000 X-0000 A-00 B-00 C-D0 S-0041" (no Y on a 6800 board),
// and the same fields one at a time for RM to change.
#include <cstdint>
#include <span>
#include <string>

#include "cpu/registers.h"

namespace boardsim {

struct RegisterField {
  char name;
  bool wide;  // four hex digits, else two
  std::uint16_t (*get)(const cpu::Registers&);
  void (*set)(cpu::Registers&, std::uint16_t);
};

// In the order they are shown: P Y X A B C S.
std::span<const RegisterField> registerFields();
std::string fieldText(const RegisterField& field, const cpu::Registers& registers);  // "P-1000"
std::string registerLine(const cpu::Registers& registers, bool withY);

}  // namespace boardsim
