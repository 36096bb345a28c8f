#include "routines.h"

namespace boardsim {

void returnFromRoutine(RoutineContext& context) {
  cpu::Registers& r = context.registers;
  const std::uint8_t high = context.bus.read(static_cast<std::uint16_t>(r.sp + 1));
  const std::uint8_t low = context.bus.read(static_cast<std::uint16_t>(r.sp + 2));
  r.sp = static_cast<std::uint16_t>(r.sp + 2);
  r.pc = static_cast<std::uint16_t>(high << 8 | low);
}

void sendHexDigit(SerialLine& line, unsigned value) {
  line.send(static_cast<std::uint8_t>("0123456789ABCDEF"[value & 0x0F]));
}

RoutineEnd readEchoed(RoutineContext& context) {
  if (!context.line.hasInput()) return RoutineEnd::needsInput;
  context.registers.a = static_cast<std::uint8_t>(context.line.take() & 0x7F);
  context.line.send(context.registers.a);
  return RoutineEnd::returned;
}

RoutineEnd sendA(RoutineContext& context) {
  context.line.send(context.registers.a);
  return RoutineEnd::returned;
}

}  // namespace boardsim
